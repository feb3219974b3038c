// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/results/resultsform.h"
#include "game/session/matchrecord.h"

#include <array>

namespace widgets
{
class FitLabel;
}

// Results of a game of two to four players: the players ranked by matches.
class StatsForm : public ResultsForm
{
    Q_OBJECT
public:
    StatsForm(GameContext& context, MatchRecord game, QWidget* parent = nullptr);

    bool load() override;

private:
    MatchRecord m_game;
    widgets::FitLabel* Label1 = nullptr;
    widgets::FitLabel* Label3 = nullptr;
    widgets::FitLabel* Label4 = nullptr;
    std::array<widgets::FitLabel*, 5> labPlayer{}; // 1..4
    std::array<widgets::FitLabel*, 5> labScore{};  // 1..4
};
