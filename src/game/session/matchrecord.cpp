// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/matchrecord.h"

#include <algorithm>
#include <numeric>

// Derives totals, lookups and a ranking from the record's lists; nothing is cached, so each call
// walks them again.
int MatchRecord::pairsFound() const
{
    return std::accumulate(matches.cbegin(), matches.cend(), 0);
}

const MatchRecord::Card* MatchRecord::card(int item) const
{
    const auto found = std::find_if(cards.cbegin(), cards.cend(),
                                    [item](const Card& card) { return card.item == item; });
    return found == cards.cend() ? nullptr : &*found;
}

int MatchRecord::missCounter(const Card& card)
{
    // A matched card with no misses counts 1, an unmatched one 0; two misses count 2 either way.
    return card.misses == 0 && card.matched ? 1 : card.misses;
}

int MatchRecord::missTotal() const
{
    return std::accumulate(cards.cbegin(), cards.cend(), 0,
                           [](int sum, const Card& card) { return sum + missCounter(card); });
}

QList<int> MatchRecord::seatOrder() const
{
    QList<int> order;
    for (int seat = 1; seat <= matches.size(); ++seat)
        order.append(seat);
    // Seats with equal scores can change places: with 1, 1 and 2 pairs, seat 3 swaps with seat 1
    // and the order is 3, 2, 1.
    for (int i = 0; i + 1 < order.size(); ++i) {
        for (int j = i + 1; j < order.size(); ++j) {
            if (matchesOf(order[j]) > matchesOf(order[i]))
                std::swap(order[i], order[j]);
        }
    }
    return order;
}
