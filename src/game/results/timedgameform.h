// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/results/resultsform.h"
#include "game/session/matchrecord.h"
#include "platform/text.h"

namespace widgets
{
class FitLabel;
}

// Results of a one-player timed game, whether every pair was found or the time ran out.
class TimedGameForm : public ResultsForm
{
    Q_OBJECT
public:
    TimedGameForm(GameContext& context, MatchRecord game, QWidget* parent = nullptr);

    bool load() override;

private:
    MatchRecord m_game;
    widgets::FitLabel* Label1 = nullptr;
    widgets::FitLabel* Label3 = nullptr;
    widgets::FitLabel* labPlayerOne = nullptr;
    widgets::FitLabel* Label2 = nullptr;
    widgets::FitLabel* labTimeLimit = nullptr;
    widgets::FitLabel* Label4 = nullptr;
    widgets::FitLabel* labScoreOne = nullptr;
    widgets::FitLabel* Label6 = nullptr;
    widgets::FitLabel* labTotal = nullptr;
    widgets::FitLabel* Label5 = nullptr;
    widgets::FitLabel* labRatioOne = nullptr;
    widgets::FitLabel* labCongrats = nullptr;
    platform::TwoValueSentence m_matchesLine; // "Matches: %1 of %2" as the labels show it
};
