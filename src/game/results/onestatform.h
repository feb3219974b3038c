#pragma once

#include "game/results/resultsform.h"

// Results of a one-player untimed game: the matches and, without the reshuffle, the ratio.
class OneStatForm : public ResultsForm
{
    Q_OBJECT
public:
    explicit OneStatForm(GameContext& context, QWidget* parent = nullptr);

    bool load() override;

private:
    FitLabel* Label1 = nullptr;
    FitLabel* Label3 = nullptr;
    FitLabel* labPlayerOne = nullptr;
    FitLabel* Label4 = nullptr;
    FitLabel* labScoreOne = nullptr;
    FitLabel* Label5 = nullptr;
    FitLabel* labRatioOne = nullptr;
};
