// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/pairtest.h"

#include <set>
#include <utility>

namespace learning
{

namespace
{

using Side = std::pair<int, int>; // pair, side 1 or 2

Side partnerOf(const RecordedCard& card)
{
    return {card.pair, card.side == 1 ? 2 : 1};
}

} // namespace

std::vector<PairTest> pairTests(const RecordedGame& game)
{
    std::set<Side> shown;
    std::vector<PairTest> tests;
    int turnNo = 0;
    for (const RecordedTurn& turn : game.turns) {
        ++turnNo;
        // Looked up before this turn's own cards are added, so only earlier turns count. If turn 1
        // shows side 1 of pair 3 and turn 2 opens with side 2, turn 2 is a test of pair 3.
        if (shown.contains(partnerOf(turn.first)))
            tests.push_back({turnNo, turn.seat, turn.first.pair, turn.matched});
        shown.insert({turn.first.pair, turn.first.side});
        shown.insert({turn.second.pair, turn.second.side});
        // Cleared after turn 10's cards are added, so turn 11 starts with nothing shown.
        if (game.reshuffle && turnNo % TurnsBetweenReshuffles == 0)
            shown.clear();
    }
    return tests;
}

} // namespace learning
