// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results/onestatform.h"
#include "resultsfixture.h"

namespace
{

// missTotal is the sum of the miss counters over all 2 * pairs cards, so it is at least 2 * pairs
// when every card counts 1. The title becomes part of the test name and may hold only letters,
// digits and underscores.
struct RatioCase {
    const char* title;
    int pairs;
    int missTotal;
    bool reshuffle;
    const char* ratio; // "(hidden)" when the ratio line is not shown
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RatioCase.
void PrintTo(const RatioCase& value, std::ostream* out)
{
    *out << value.title;
}

class OneStatFormRatio : public ResultsFixture, public testing::WithParamInterface<RatioCase>
{
};

TEST_P(OneStatFormRatio, ShowsPlayerMatchesAndRatio)
{
    const RatioCase& game = GetParam();
    setOnePlayer(QStringLiteral("Zoe"), game.pairs);
    // Also sets PairCount. This and the flag below must come before load(), which fills the labels
    // from the state.
    setMissTotal(game.pairs, game.missTotal);
    test.state.IntermittentShuffle = game.reshuffle;

    OneStatForm form(test);
    ASSERT_TRUE(form.load());

    EXPECT_EQ(shown(form, "labPlayerOne"), QStringLiteral("Zoe"));
    EXPECT_EQ(shown(form, "labScoreOne"), QString::number(game.pairs));
    EXPECT_EQ(shown(form, "labRatioOne"), QString::fromLatin1(game.ratio));
    EXPECT_EQ(shown(form, "Label5"),
              game.reshuffle ? QStringLiteral("(hidden)") : QStringLiteral("Ratio:"));
}

// The ratio is 100 * 2 * pairs / missTotal, cut to a whole number: 2000 / 30 gives 66, 4200 / 84
// gives 50 and 3000 / 31 gives 96.
INSTANTIATE_TEST_SUITE_P(
    Games, OneStatFormRatio,
    testing::Values(RatioCase{"NoMissIsHundred", 10, 20, false, "100 %"},
                    RatioCase{"TruncatedNotRounded", 10, 30, false, "66 %"},
                    RatioCase{"LargeGameHalf", 21, 84, false, "50 %"},
                    RatioCase{"OneMissBelowHundred", 15, 31, false, "96 %"},
                    RatioCase{"ReshuffleHidesRatio", 10, 30, true, "(hidden)"}),
    [](const testing::TestParamInfo<RatioCase>& info) { return info.param.title; });

// Only the first 2 x PairCount counters belong to the game; the rest are left from a larger one.
using OneStatFormTest = ResultsFixture;

TEST_F(OneStatFormTest, RatioCountsOnlyTheCardsOfThisGame)
{
    setOnePlayer(QStringLiteral("Zoe"), 10);
    // Fills the counters of a 21-pair game. setMissTotal() then resets cards 1 to 20 to 1 and
    // leaves 21 to 42 at 7; counting those too would make the total 174 and the ratio 11 %.
    for (int card = 1; card <= 42; ++card)
        test.state.CardMissCounts[card] = 7;
    setMissTotal(10, 20);

    OneStatForm form(test);
    form.load();

    EXPECT_EQ(shown(form, "labRatioOne"), QStringLiteral("100 %"));
}

} // namespace
