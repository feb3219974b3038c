#pragma once

#include "game/results/resultsform.h"

// Results of a one-player timed game, whether every pair was found or the time ran out.
class TimedGameForm : public ResultsForm
{
    Q_OBJECT
public:
    explicit TimedGameForm(GameContext& context, QWidget* parent = nullptr);

    bool load() override;

private:
    FitLabel* Label1 = nullptr;
    FitLabel* Label3 = nullptr;
    FitLabel* labPlayerOne = nullptr;
    FitLabel* Label2 = nullptr;
    FitLabel* labTimeLimit = nullptr;
    FitLabel* Label4 = nullptr;
    FitLabel* labScoreOne = nullptr;
    FitLabel* Label6 = nullptr;
    FitLabel* labTotal = nullptr;
    FitLabel* Label5 = nullptr;
    FitLabel* labRatioOne = nullptr;
    FitLabel* labCongrats = nullptr;
};
