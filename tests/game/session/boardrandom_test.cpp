// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/boardrandom.h"

#include <gtest/gtest.h>
#include <vector>

// The draws of one seed are fixed by the program itself, whatever library it is built with: a
// change of the sequence would deal other games from the same seed.
TEST(BoardRandom, OneSeedDrawsTheseNumbers)
{
    struct Case {
        int low;
        int high;
        std::vector<int> draws;
    };
    const Case cases[] = {
        {1, 7, {2, 1, 7, 6, 2, 3}},
        {1, 42, {39, 42, 21, 4, 26, 17}},
        {1, 20, {16, 8, 11, 10, 6, 20}},
        {1, 255, {48, 207, 21, 166, 189, 209}},
        {1, 1, {1, 1, 1, 1, 1, 1}},
        {0, 2147483646, {588596201, 438418986, 889562942, 255755336, 635826814, 1885282491}},
    };
    BoardRandom random(5); // one sequence through every case, in order
    for (const Case& c : cases) {
        std::vector<int> draws;
        for (std::size_t i = 0; i < c.draws.size(); ++i)
            draws.push_back(random.uniform(c.low, c.high));
        EXPECT_EQ(draws, c.draws) << c.low << ".." << c.high;
    }
}

TEST(BoardRandom, EveryNumberOfTheRangeComesUpAndNoneOutside)
{
    for (const auto& [low, high] : {std::pair{1, 7}, std::pair{1, 42}, std::pair{-3, 3}}) {
        BoardRandom random(11);
        std::vector<int> counts(high - low + 1);
        const int draws = 600 * int(counts.size());
        for (int i = 0; i < draws; ++i) {
            const int value = random.uniform(low, high);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            ++counts[value - low];
        }
        for (const int count : counts) {
            EXPECT_GT(count, 450) << low << ".." << high; // 600 expected
            EXPECT_LT(count, 750) << low << ".." << high;
        }
    }
}
