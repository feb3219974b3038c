#pragma once

#include "game/results/resultsform.h"

#include <array>

// Results of a game of two to four players: the players ranked by matches.
class StatsForm : public ResultsForm
{
    Q_OBJECT
public:
    explicit StatsForm(GameContext& context, QWidget* parent = nullptr);

    bool load() override;

private:
    FitLabel* Label1 = nullptr;
    FitLabel* Label3 = nullptr;
    FitLabel* Label4 = nullptr;
    std::array<FitLabel*, 5> labPlayer{}; // 1..4
    std::array<FitLabel*, 5> labScore{};  // 1..4
};
