// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/recordedgame.h"

#include <vector>

namespace learning
{

// The cards on the table are laid out anew after every this many turns when the game reshuffles.
inline constexpr int TurnsBetweenReshuffles = 10;

// What one turn told about a pair: its first card's partner had been shown, so the seat could
// have turned it next.
struct PairTest {
    int turn = 0; // 1.. into the game's turns
    int seat = 0;
    int pair = 0; // 1.. into the game's pairs
    bool success = false;
    bool operator==(const PairTest&) const = default;
};

// The tests among a game's turns, in order. A side counts as shown once either card of a turn
// showed it at its place, by whoever sat at the table, and until a reshuffle lays the cards out
// where nobody saw them.
std::vector<PairTest> pairTests(const RecordedGame& game);

} // namespace learning
