// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace learning
{

// A player's Leitner box for one pair of a gameset. A failure puts the pair in box 1, due in the
// next game; a success moves it up a box, due after 1, 2, 4 and then 8 further games of that
// gameset. Games are counted per player and gameset, from 1. A pair dealt but never tested
// waits in box 0, never due.
struct PairBox {
    static constexpr int TopBox = 5;
    static constexpr int SuccessesToKnow = 3;

    int box = 1;       // 0: dealt to the player, never tested
    int streak = 0;    // successes in a row
    int dueAtGame = 0; // due once the player has played this many games of the gameset

    // A test in the player's game number `game` of the gameset.
    void record(bool success, int game);
    bool isKnown() const { return streak >= SuccessesToKnow; }
    bool isDue(int gamesPlayed) const { return gamesPlayed >= dueAtGame; }
    bool operator==(const PairBox&) const = default;
};

} // namespace learning
