// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results/onestatform.h"
#include "resultsfixture.h"

namespace
{

struct RatioCase {
    const char* title;
    int pairs;
    // At least twice `pairs`, because a card counts 1 or more. The surplus lands on the first
    // card: 31 for 15 pairs gives it 1 + 31 - 30 = 2.
    int missTotal;
    bool reshuffle;
    const char* ratio; // "(hidden)" when the ratio line is not shown
};

void PrintTo(const RatioCase& value, std::ostream* out)
{
    *out << value.title;
}

class OneStatFormRatio : public ResultsFixture, public testing::WithParamInterface<RatioCase>
{
};

TEST_P(OneStatFormRatio, ShowsPlayerMatchesAndRatio)
{
    const RatioCase& played = GetParam();
    setOnePlayer(QStringLiteral("Zoe"), played.pairs);
    setMissTotal(played.pairs, played.missTotal);
    game.setup.reshuffle = played.reshuffle;

    OneStatForm form(test, game);
    ASSERT_TRUE(form.load());

    EXPECT_EQ(shown(form, "labPlayerOne"), QStringLiteral("Zoe"));
    EXPECT_EQ(shown(form, "labScoreOne"), QString::number(played.pairs));
    EXPECT_EQ(shown(form, "labRatioOne"), QString::fromLatin1(played.ratio));
    EXPECT_EQ(shown(form, "Label5"),
              played.reshuffle ? QStringLiteral("(hidden)") : QStringLiteral("Ratio:"));
}

// The ratio is the number of cards times 100 over the miss total, cut to a whole number: 20 * 100
// / 30 = 66.7 shows as 66, and 30 * 100 / 31 = 96.8 as 96. With the reshuffle on, the figures of
// the second case show no ratio.
INSTANTIATE_TEST_SUITE_P(
    Games, OneStatFormRatio,
    testing::Values(RatioCase{"NoMissIsHundred", 10, 20, false, "100 %"},
                    RatioCase{"TruncatedNotRounded", 10, 30, false, "66 %"},
                    RatioCase{"LargeGameHalf", 21, 84, false, "50 %"},
                    RatioCase{"OneMissBelowHundred", 15, 31, false, "96 %"},
                    RatioCase{"ReshuffleHidesRatio", 10, 30, true, "(hidden)"}),
    [](const testing::TestParamInfo<RatioCase>& info) { return info.param.title; });

// A card counts its misses; one matched without any miss counts 1.
using OneStatFormTest = ResultsFixture;

TEST_F(OneStatFormTest, RatioCountsEachCardsMissesOrOneForAMatchWithoutMiss)
{
    setOnePlayer(QStringLiteral("Zoe"), 10);
    // This leaves the first card at 1 + 20 - 20 = 1 and the others at 0, and both count as 1. With
    // the two fives the result is 2000 / 28 = 71.4, cut to 71.
    setMissTotal(10, 20);
    game.cards[3].misses = 5;
    game.cards[8].misses = 5; // 18 counters of 1 and two of 5: 20 / 28

    OneStatForm form(test, game);
    form.load();

    EXPECT_EQ(shown(form, "labRatioOne"), QStringLiteral("71 %"));
}

} // namespace
