// SPDX-License-Identifier: GPL-3.0-or-later
// Which turns test a pair, from the turns of a game as the record keeps them.
#include "learning/pairtest.h"

#include <gtest/gtest.h>

namespace
{

using learning::PairTest;
using learning::RecordedCard;
using learning::RecordedGame;
using learning::RecordedTurn;

struct Card {
    int pair;
    int side;
};

struct Turn {
    int seat;
    Card first;
    Card second;
};

RecordedCard recorded(Card card)
{
    return {card.pair, card.side, 2 * card.pair - 2 + card.side, false};
}

// Ten misses of sides whose partners never show: they test nothing and end the tenth turn.
std::vector<Turn> tenUnrelatedTurns()
{
    std::vector<Turn> turns;
    for (int i = 0; i < 10; ++i)
        turns.push_back({1, {100 + 2 * i, 1}, {101 + 2 * i, 1}});
    return turns;
}

std::vector<Turn> operator+(std::vector<Turn> before, const std::vector<Turn>& after)
{
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

struct Case {
    const char* name;
    bool reshuffle;
    std::vector<Turn> turns;
    std::vector<PairTest> tests; // {turn, seat, pair, success}
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

RecordedGame gameOf(const Case& c)
{
    RecordedGame game;
    game.reshuffle = c.reshuffle;
    game.pairs.resize(130, {{"T", "word"}, {"S", "sound.wav"}});
    for (const Turn& turn : c.turns) {
        game.turns.push_back({turn.seat, recorded(turn.first), recorded(turn.second),
                              turn.first.pair == turn.second.pair, 900});
    }
    return game;
}

class PairTestTable : public testing::TestWithParam<Case>
{
};

TEST_P(PairTestTable, TurnsThatTestAPair)
{
    EXPECT_EQ(learning::pairTests(gameOf(GetParam())), GetParam().tests);
}

const Case Cases[] = {
    {"PartnerNotYetSeen", false,
     {{1, {1, 1}, {2, 1}}, {1, {1, 1}, {3, 2}}, {1, {4, 2}, {4, 1}}},
     {}},
    {"PartnerSeenThenTurned", false,
     {{1, {1, 1}, {2, 1}}, {1, {2, 2}, {2, 1}}},
     {{2, 1, 2, true}}},
    {"PartnerSeenThenMissed", false,
     {{1, {1, 1}, {2, 1}}, {1, {1, 2}, {3, 1}}},
     {{2, 1, 1, false}}},
    // A first card turned again after its partner was shown tests it as well.
    {"FirstCardSeenBeforeItsPartner", false,
     {{1, {1, 1}, {2, 1}}, {1, {3, 1}, {1, 2}}, {1, {1, 1}, {1, 2}}},
     {{3, 1, 1, true}}},
    {"EachTestOfOnePairCounts", false,
     {{1, {1, 1}, {2, 1}}, {1, {1, 2}, {3, 1}}, {1, {1, 2}, {1, 1}}},
     {{2, 1, 1, false}, {3, 1, 1, true}}},
    // The side shown is a sound: heard at its place, it counts as any face.
    {"SoundCardAsPartner", false,
     {{1, {5, 2}, {6, 1}}, {1, {5, 1}, {5, 2}}},
     {{2, 1, 5, true}}},
    {"SoundCardAsFirstCard", false,
     {{1, {5, 1}, {6, 1}}, {1, {5, 2}, {7, 1}}},
     {{2, 1, 5, false}}},
    // What one person's turn showed, the other person at the table saw too.
    {"TwoPeopleAtTheTable", false,
     {{1, {1, 1}, {2, 1}}, {2, {2, 2}, {2, 1}}, {2, {1, 2}, {3, 1}}, {1, {3, 2}, {3, 1}}},
     {{2, 2, 2, true}, {3, 2, 1, false}, {4, 1, 3, true}}},
    {"SeenInTheTenthTurnThenReshuffled", true,
     tenUnrelatedTurns() + std::vector<Turn>{{1, {118, 2}, {118, 1}}},
     {}},
    {"SeenInTheTenthTurnWithoutReshuffle", false,
     tenUnrelatedTurns() + std::vector<Turn>{{1, {118, 2}, {118, 1}}},
     {{11, 1, 118, true}}},
    {"SeenAgainAfterTheReshuffle", true,
     tenUnrelatedTurns() + std::vector<Turn>{{1, {118, 1}, {1, 1}}, {1, {118, 2}, {118, 1}}},
     {{12, 1, 118, true}}},
    // Only every tenth turn reshuffles: a side shown in the eleventh stays shown in the twelfth.
    {"NoReshuffleBetweenTheTenths", true,
     tenUnrelatedTurns() + std::vector<Turn>{{1, {1, 1}, {2, 1}}, {1, {2, 2}, {3, 1}}},
     {{12, 1, 2, false}}},
};

INSTANTIATE_TEST_SUITE_P(Turns, PairTestTable, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
