// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results/statistics.h"

#include "game/session/matchrecord.h"

// Turns a match record into figures for the results screens: the seats in ranking order and a
// percentage.
QList<Seat> rankPlayers(const MatchRecord& game)
{
    QList<Seat> ranked;
    for (int seat : game.seatOrder()) {
        Seat shown = game.setup.seats.value(seat - 1);
        shown.matches = std::int16_t(game.matchesOf(seat));
        ranked.append(shown);
    }
    return ranked;
}

int matchRatio(int cardsMatched, const MatchRecord& game)
{
    const int total = game.missTotal();
    // Also keeps the division below from a zero divisor.
    if (total <= 0)
        return 0;
    // The cast truncates: 20 cards over 30 give 66, not 67.
    return static_cast<int>(static_cast<double>(cardsMatched) / total * 100.0);
}
