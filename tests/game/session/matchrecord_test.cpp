// SPDX-License-Identifier: GPL-3.0-or-later
// What the results screens read from a finished game: the seats' order and the cards' counters.
#include "game/session/matchrecord.h"

#include <gtest/gtest.h>

namespace
{

TEST(MatchRecord, SeatsAreOrderedByAnExchangeSortOfTheirMatches)
{
    struct Case {
        QList<int> matches;
        QList<int> order;
    };
    const Case cases[] = {
        {{5, 5}, {1, 2}},             // equal scores keep their order
        {{1, 2, 1, 2}, {2, 4, 3, 1}}, // a later swap puts C before A
        {{0, 3, 1}, {2, 3, 1}},
        {{4}, {1}},
    };
    for (const Case& c : cases) {
        MatchRecord record;
        record.matches = c.matches;
        EXPECT_EQ(record.seatOrder(), c.order) << "matches " << c.matches.size();
    }
}

TEST(MatchRecord, ACardMatchedWithoutAMissCountsOne)
{
    MatchRecord record;
    record.cards = {{1, 0, true}, {2, 0, true}, {3, 2, true}, {4, 1, true}, {5, 1, false},
                    {6, 0, false}};
    EXPECT_EQ(MatchRecord::missCounter(record.cards[0]), 1);
    EXPECT_EQ(MatchRecord::missCounter(record.cards[2]), 2);
    EXPECT_EQ(MatchRecord::missCounter(record.cards[5]), 0);
    EXPECT_EQ(record.missTotal(), 1 + 1 + 2 + 1 + 1 + 0);
    EXPECT_EQ(record.pairCount(), 3);
    ASSERT_NE(record.card(3), nullptr);
    EXPECT_EQ(record.card(3)->misses, 2);
    EXPECT_EQ(record.card(7), nullptr);
}

} // namespace
