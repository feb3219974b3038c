/*
 * Checks what TimedGameForm shows for four outcomes of a timed game. Each TimedCase goes into the
 * game state through the fixture, then the form is loaded without being put on show and its labels
 * are read back by object name. In these cases the ratio appears when all pairs were found without
 * reshuffling, and the congratulations when that ratio is 100 %.
 */
#include "game/results/timedgameform.h"
#include "resultsfixture.h"

namespace
{

struct TimedCase {
    const char* title;
    int pairs;
    int found;
    // The sum over all cards; twice `pairs` stands for a perfect game.
    int missTotal;
    bool reshuffle;
    const char* ratio; // "(hidden)" when the ratio line is not shown
    bool congratulations;
};

void PrintTo(const TimedCase& value, std::ostream* out)
{
    *out << value.title;
}

class TimedGameFormResults : public ResultsFixture, public testing::WithParamInterface<TimedCase>
{
};

TEST_P(TimedGameFormResults, ShowsMatchesOfPairsTimeLimitAndRatio)
{
    const TimedCase& game = GetParam();
    setOnePlayer(QStringLiteral("Max"), game.found);
    setMissTotal(game.pairs, game.missTotal);
    test.state.TimedGame = true;
    test.state.TimeLimitText = QStringLiteral("1:30");
    test.state.IntermittentShuffle = game.reshuffle;

    TimedGameForm form(test);
    ASSERT_TRUE(form.load());

    EXPECT_EQ(shown(form, "labPlayerOne"), QStringLiteral("Max"));
    EXPECT_EQ(shown(form, "labScoreOne"), QString::number(game.found));
    EXPECT_EQ(shown(form, "labTotal"), QString::number(game.pairs)) << "the pairs dealt";
    EXPECT_EQ(shown(form, "labTimeLimit"), QStringLiteral("1:30"));
    EXPECT_EQ(shown(form, "labRatioOne"), QString::fromLatin1(game.ratio));
    // The caption must come and go with its value: both sides are true when a ratio is expected
    // and both false when it is hidden.
    EXPECT_EQ(shown(form, "Label5") == QStringLiteral("Ratio:"),
              QString::fromLatin1(game.ratio) != QStringLiteral("(hidden)"));
    EXPECT_EQ(shown(form, "labCongrats"), game.congratulations ? QStringLiteral("Congratulations!")
                                                               : QStringLiteral("(hidden)"));
}

// 10 pairs are 20 cards, so a total of 20 gives 100 %, and 21 gives 20 / 21, shown as 95 %. The
// last case has perfect numbers too, 30 for 15 pairs, but the reshuffle hides both ratio and
// congratulations.
INSTANTIATE_TEST_SUITE_P(
    Games, TimedGameFormResults,
    testing::Values(TimedCase{"TimeRanOut", 10, 7, 20, false, "(hidden)", false},
                    TimedCase{"PerfectGame", 10, 10, 20, false, "100 %", true},
                    TimedCase{"OneMiss", 10, 10, 21, false, "95 %", false},
                    TimedCase{"PerfectWithReshuffle", 15, 15, 30, true, "(hidden)", false}),
    [](const testing::TestParamInfo<TimedCase>& info) { return info.param.title; });

} // namespace
