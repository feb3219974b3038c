// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results/timedgameform.h"
#include "resultsfixture.h"

#include <QCoreApplication>
#include <QTranslator>
#include <optional>

namespace
{

struct TimedCase {
    const char* title;
    int pairs;
    // The matches of the one player; fewer than `pairs` means that the time ran out.
    int found;
    int missTotal;
    bool reshuffle;
    const char* ratio; // "(hidden)" when the ratio line is not shown
    // True in the case with every pair found, no miss and no reshuffle; the other three cases each
    // break one of these conditions.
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
    const TimedCase& played = GetParam();
    setOnePlayer(QStringLiteral("Max"), played.found);
    setMissTotal(played.pairs, played.missTotal);
    game.setup.timeLimitSeconds = 90;
    game.setup.reshuffle = played.reshuffle;

    TimedGameForm form(test, game);
    ASSERT_TRUE(form.load());

    EXPECT_EQ(shown(form, "labPlayerOne"), QStringLiteral("Max"));
    EXPECT_EQ(shown(form, "labScoreOne"), QString::number(played.found));
    EXPECT_EQ(shown(form, "labTotal"), QString::number(played.pairs)) << "the pairs dealt";
    EXPECT_EQ(shown(form, "labTimeLimit"), QStringLiteral("1:30"));
    EXPECT_EQ(shown(form, "labRatioOne"), QString::fromLatin1(played.ratio));
    // Both sides are true or both are false: the caption is shown exactly when the ratio is.
    EXPECT_EQ(shown(form, "Label5") == QStringLiteral("Ratio:"),
              QString::fromLatin1(played.ratio) != QStringLiteral("(hidden)"));
    EXPECT_EQ(shown(form, "labCongrats"), played.congratulations ? QStringLiteral("Congratulations!")
                                                               : QStringLiteral("(hidden)"));
}

// An unfinished game shows no ratio. With one miss 20 * 100 / 21 = 95.2 is cut to 95, and a
// perfect game played with the reshuffle on gets neither ratio nor congratulations.
INSTANTIATE_TEST_SUITE_P(
    Games, TimedGameFormResults,
    testing::Values(TimedCase{"TimeRanOut", 10, 7, 20, false, "(hidden)", false},
                    TimedCase{"PerfectGame", 10, 10, 20, false, "100 %", true},
                    TimedCase{"OneMiss", 10, 10, 21, false, "95 %", false},
                    TimedCase{"PerfectWithReshuffle", 15, 15, 30, true, "(hidden)", false}),
    [](const testing::TestParamInfo<TimedCase>& info) { return info.param.title; });

} // namespace

namespace
{

// A translation of the one sentence "Matches: %1 of %2", whatever order its words take.
class SentenceTranslator : public QTranslator
{
public:
    // Keeps the pointer and not a copy; the texts are string literals in the cases, so they
    // outlive the translator.
    explicit SentenceTranslator(const char* translation) : m_translation(translation) {}

    QString translate(const char*, const char* source, const char*, int) const override
    {
        // The null string for other texts tells Qt that there is no translation here, so they keep
        // their source text. The context is not looked at.
        return qstrcmp(source, "Matches: %1 of %2") == 0 ? QString::fromUtf8(m_translation)
                                                         : QString();
    }

    // No file is loaded, so the base class would report an empty translator, and Qt sends no
    // language change for one of those.
    bool isEmpty() const override { return false; }

private:
    const char* m_translation;
};

struct SentenceCase {
    const char* title;
    const char* translation; // nullptr: English
    // The four labels from left to right and what a screen reader hears.
    const char* caption;
    // The values are in screen order. A translation that names the pairs first puts 10 here and
    // the matches in `secondValue`.
    const char* firstValue;
    const char* between;
    // Words after the last value share its label, as in `10 found`.
    const char* secondValue;
    const char* spoken;
};

void PrintTo(const SentenceCase& value, std::ostream* out)
{
    *out << value.title;
}

class TimedMatchesSentence : public ResultsFixture, public testing::WithParamInterface<SentenceCase>
{
};

TEST_P(TimedMatchesSentence, LaysTheSentenceOutAroundTheValues)
{
    const SentenceCase& line = GetParam();
    std::optional<SentenceTranslator> translator;
    if (line.translation) {
        translator.emplace(line.translation);
        // Installed before the form is made and loaded, so that it builds its sentence from the
        // translation. `translator` stays alive until after the checks.
        QCoreApplication::installTranslator(&*translator);
    }
    setOnePlayer(QStringLiteral("Max"), 7);
    setMissTotal(10, 20);
    game.setup.timeLimitSeconds = 60;

    TimedGameForm form(test, game);
    ASSERT_TRUE(form.load());

    // An empty caption is expected as empty text on a label that is still shown, not as
    // `(hidden)`.
    EXPECT_EQ(shown(form, "Label4"), QString::fromUtf8(line.caption));
    EXPECT_EQ(shown(form, "labScoreOne"), QString::fromUtf8(line.firstValue));
    EXPECT_EQ(shown(form, "Label6"), QString::fromUtf8(line.between));
    EXPECT_EQ(shown(form, "labTotal"), QString::fromUtf8(line.secondValue));
    EXPECT_EQ(label(form, "labScoreOne")->accessibleName(), QString::fromUtf8(line.spoken));
    // Translators are application-wide, so this one is taken out before its object ends with the
    // test.
    if (translator)
        QCoreApplication::removeTranslator(&*translator);
}

INSTANTIATE_TEST_SUITE_P(Translations, TimedMatchesSentence,
                         testing::Values(SentenceCase{"English", nullptr, "Matches:", "7", "of",
                                                      "10", "Matches: 7 of 10"},
                                         SentenceCase{"French", "Paires : %1 sur %2", "Paires :",
                                                      "7", "sur", "10", "Paires : 7 sur 10"},
                                         SentenceCase{"PairsFirst", "Von %2 Paaren: %1", "Von",
                                                      "10", "Paaren:", "7", "Von 10 Paaren: 7"},
                                         SentenceCase{"WordsAfter", "%1 of %2 found", "", "7", "of",
                                                      "10 found", "7 of 10 found"}),
                         [](const testing::TestParamInfo<SentenceCase>& info) {
                             return info.param.title;
                         });

} // namespace
