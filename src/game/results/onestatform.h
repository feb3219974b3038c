// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/results/resultsform.h"
#include "game/session/matchrecord.h"

namespace widgets
{
class FitLabel;
}

// Results of a one-player untimed game: the matches and, without the reshuffle, the ratio.
class OneStatForm : public ResultsForm
{
    Q_OBJECT
public:
    OneStatForm(GameContext& context, MatchRecord game, QWidget* parent = nullptr);

    bool load() override;

private:
    MatchRecord m_game;
    widgets::FitLabel* Label1 = nullptr;
    widgets::FitLabel* Label3 = nullptr;
    widgets::FitLabel* labPlayerOne = nullptr;
    widgets::FitLabel* Label4 = nullptr;
    widgets::FitLabel* labScoreOne = nullptr;
    widgets::FitLabel* Label5 = nullptr;
    widgets::FitLabel* labRatioOne = nullptr;
};
