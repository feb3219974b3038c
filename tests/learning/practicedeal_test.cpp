// SPDX-License-Identifier: GPL-3.0-or-later
// Which pairs a practice game deals, from what the record knows of the people at the table.
#include "learning/practicedeal.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

using learning::PracticeHistory;

// Pair n of the gameset has the id 100 + n.
std::vector<std::int64_t> gamesetOf(int pairs)
{
    std::vector<std::int64_t> ids;
    for (int pair = 1; pair <= pairs; ++pair)
        ids.push_back(100 + pair);
    return ids;
}

std::set<std::int64_t> idsFrom(int first, int last)
{
    std::set<std::int64_t> ids;
    for (int pair = first; pair <= last; ++pair)
        ids.insert(100 + pair);
    return ids;
}

// Every draw takes the first candidate, so the order within a group shows.
int firstOf(int lo, int)
{
    return lo;
}

TEST(PracticeDeal, DuePairsThenNewOnesThenTheRest)
{
    const struct {
        const char* name;
        int count;
        int gamesetPairs;
        std::vector<PracticeHistory> people;
        std::vector<int> pairs;
    } cases[] = {
        {"nothing known", 4, 10, {{}}, {1, 2, 3, 4}},
        {"due, then never dealt", 4, 10, {{{103, 107}, idsFrom(1, 8)}}, {3, 7, 9, 10}},
        {"never dealt before dealt", 4, 10, {{{}, idsFrom(1, 3)}}, {4, 5, 6, 7}},
        {"more due than dealt", 3, 10, {{{110, 109, 108, 107}, idsFrom(1, 10)}}, {10, 9, 8}},
        {"due for either person, in turn", 4, 10,
         {{{102}, idsFrom(1, 10)}, {{105, 106, 102}, idsFrom(1, 10)}}, {2, 5, 6, 1}},
        {"dealt to one person is not new to the table", 3, 6,
         {{{}, idsFrom(1, 2)}, {{}, idsFrom(3, 4)}}, {5, 6, 1}},
        {"a pair gone from the gameset", 2, 10, {{{999, 104}, idsFrom(1, 10)}}, {4, 1}},
        {"a gameset smaller than the game", 4, 3, {{{102}, {}}}, {2, 1, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(learning::practicePairs(c.count, gamesetOf(c.gamesetPairs), c.people, firstOf),
                  c.pairs)
            << c.name;
    }
}

// With a real draw the pairs after the due ones differ from game to game.
TEST(PracticeDeal, TheRestIsDrawnAtRandom)
{
    std::mt19937 engine(5);
    const learning::Uniform uniform = [&engine](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(engine);
    };
    std::set<std::vector<int>> deals;
    for (int game = 0; game < 30; ++game) {
        const std::vector<int> pairs =
            learning::practicePairs(5, gamesetOf(40), {{{120}, {}}}, uniform);
        ASSERT_EQ(pairs.size(), 5u);
        EXPECT_EQ(pairs.front(), 20);
        EXPECT_EQ(std::set<int>(pairs.begin(), pairs.end()).size(), 5u);
        deals.insert(pairs);
    }
    EXPECT_GT(deals.size(), 25u);
}

} // namespace
