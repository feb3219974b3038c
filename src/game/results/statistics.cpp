// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results/statistics.h"

#include "game/gamestate.h"

#include <algorithm>
#include <utility>

QList<Seat> rankPlayers(const GameState& state)
{
    // Seat 0 is not a player and is skipped. The clamp keeps a stray PlayerCount from taking the
    // copy past seat MaxPlayers.
    const int count = std::clamp<int>(state.PlayerCount, 0, GameState::MaxPlayers);
    QList<Seat> seats(state.Seats.begin() + 1, state.Seats.begin() + 1 + count);
    // Matches of 3, 5, 4 become 5, 3, 4 in the first round and 5, 4, 3 in the second.
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (seats[j].matches > seats[i].matches)
                std::swap(seats[i], seats[j]);
        }
    }
    return seats;
}

int cardMissTotal(const GameState& state)
{
    const int cards = std::clamp(2 * state.PairCount, 0, GameState::MaxCards);
    int total = 0; // wider than a counter: a long game may pass 32767 in sum
    for (int card = 1; card <= cards; ++card)
        total += state.CardMissCounts[card];
    return total;
}

int matchRatio(int cardsMatched, const GameState& state)
{
    const int total = cardMissTotal(state);
    if (total <= 0)
        return 0;
    // The cast cuts the fraction off: 20 cards over a total of 30 give 66.67, shown as 66.
    return static_cast<int>(static_cast<double>(cardsMatched) / total * 100.0);
}
