// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamestate.h"
#include "game/launcher/checkgameset.h"
#include "support/testservices.h"

#include <QDir>
#include <gtest/gtest.h>

// Tests the check that runs over a gameset before play: it passes silently or shows one message
// and fails. A table of cases gives the gameset's records, the media files beside it, the pairs
// wanted and the message expected; one test body writes the files, runs CheckGameset and compares.
// Two further tests cover names in another case and files that cannot be read. The PrintTo
// functions only make failure output readable.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace
{

// "T" items enough for `pairs` pairs.
QByteArray textItems(int count)
{
    // The count is of single items, and a pair takes two, so textItems(20) is just enough for 10
    // pairs.
    QByteArray records;
    for (int i = 1; i <= count; ++i)
        records += "\"T word " + QByteArray::number(i) + "\"\r\n";
    return records;
}

struct CheckCase {
    const char* name;
    QByteArray gameset; // the file "g/g.twd"; empty: no file at all
    QStringList media;  // files written into "g/"
    int pairCount;
    QString message; // empty: the check passes; "%1" stands for the program folder
};

// Without this, the test library would print the case as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.name;
}

class CheckGamesetTest : public testing::TestWithParam<CheckCase>
{
};

TEST_P(CheckGamesetTest, ShowsAtMostTheFirstProblem)
{
    const CheckCase& c = GetParam();
    support::TestServices t;
    if (!c.gameset.isEmpty())
        t.writeFile(QStringLiteral("g/g.twd"), c.gameset);
    for (const QString& name : c.media)
        t.writeFile(QStringLiteral("g/") + name, "data");
    GameState state;
    state.GameFile = QStringLiteral("g/g.twd");
    state.GameDir = QStringLiteral("g");
    state.PairCount = std::int16_t(c.pairCount);
    const GameState before = state;
    // A box is expected only where the case names a message; a passing case must show none, which
    // is checked below.
    if (!c.message.isEmpty())
        t.messages.expect(platform::MessageButton::Ok);

    const bool passed = CheckGameset(t, state);

    EXPECT_EQ(passed, c.message.isEmpty());
    if (c.message.isEmpty()) {
        EXPECT_TRUE(t.messages.shown().isEmpty());
    } else {
        ASSERT_EQ(t.messages.shown().size(), 1);
        // Only the two texts about a referenced file hold %1, since they name a full path; the
        // others come through arg() unchanged.
        EXPECT_EQ(t.messages.last().text, c.message.arg(t.programFolder()));
        EXPECT_EQ(t.messages.last().title, "Twindle Zodovovavor Error!");
        EXPECT_EQ(t.messages.last().icon, platform::MessageIcon::Error);
    }
    // The check may look for files under other spellings, but it must leave the names in the state
    // as they were.
    EXPECT_EQ(state.GameFile, before.GameFile);
    EXPECT_EQ(state.GameDir, before.GameDir);
}

// The check passes over the first record whatever it holds, so the cases put this one in front to
// have all their items examined.
const QByteArray title = "\"title:Test\"\r\n";

// Records are judged in order, and a bad one is reported before the count: the .tif case has 20
// good items and still fails, and the sound case names the ending although it has far too few. In
// the case of blank, empty and title records, only "T" and the 18 words count, which makes 19 and
// falls one short of 20. A bare "T" does count, as the case after it shows with 1 + 19. A name as
// short as "ab" is taken whole as its ending. Spaces around a media name are dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckGamesetTest,
    testing::Values(
        CheckCase{"MissingFile", {}, {}, 10, "The game file 'g/g.twd' does not exist."},
        CheckCase{"BlankLinesOnly",
                  "\r\n\r\n",
                  {},
                  10,
                  "Not enough item pairs found for the selected gamesize.  Need 10 pairs."},
        CheckCase{"ExactlyEnough", title + textItems(20), {}, 10, {}},
        CheckCase{"OneTooFew",
                  title + textItems(19),
                  {},
                  10,
                  "Not enough item pairs found for the selected gamesize.  Need 10 pairs."},
        CheckCase{"OnlyTitle",
                  title,
                  {},
                  21,
                  "Not enough item pairs found for the selected gamesize.  Need 21 pairs."},
        CheckCase{
            "FirstRecordIsNeverExamined", "\"X not looked at\"\r\n" + textItems(20), {}, 10, {}},
        CheckCase{"PngAndJpegPictures",
                  title + "\"P dog.png\"\r\n\"P cat.JPEG\"\r\n" + textItems(18),
                  {"dog.png", "cat.JPEG"},
                  10,
                  {}},
        CheckCase{"TifPicture",
                  title + "\"P dog.tif\"\r\n" + textItems(20),
                  {"dog.tif"},
                  10,
                  "Invalid Picture Extention .TIF found (must be .GIF, .BMP, or .JPG)"},
        CheckCase{"PictureAsSound",
                  title + "\"S dog.jpg\"\r\n",
                  {"dog.jpg"},
                  10,
                  "Invalid Sound Extention .JPG found (must be .WAV)"},
        CheckCase{"ShortNameIsItsOwnEnding",
                  title + "\"p ab\"\r\n",
                  {},
                  10,
                  "Invalid Picture Extention AB found (must be .GIF, .BMP, or .JPG)"},
        CheckCase{"MediaEndingsAndNamesInAnyCase",
                  title + "\"p  Dog.GIF \"\r\n\"s bark.wav\"\r\n" + textItems(18),
                  {"dog.gif", "BARK.WAV"},
                  10,
                  {}},
        CheckCase{"MissingPicture",
                  title + textItems(3) + "\"P cat.jpg\"\r\n" + textItems(20),
                  {},
                  10,
                  "File referenced in game not found:  %1/g/cat.jpg"},
        CheckCase{"NameOutsideTheFolderIsNotFollowed",
                  title + "\"P ../qorvel.jpg\"\r\n" + textItems(20),
                  {},
                  10,
                  "File referenced in game not found:  %1/g/../qorvel.jpg"},
        CheckCase{"BlankEmptyAndTitleRecordsAreNotCounted",
                  title + "\" P not an item\"\r\n\"\"\r\n\"TITLE:again\"\r\n\"T\"\r\n" +
                      textItems(18) + "\" \"",
                  {},
                  10,
                  "Not enough item pairs found for the selected gamesize.  Need 10 pairs."},
        CheckCase{"EmptyTextItemCounts", title + "\"T\"\r\n" + textItems(19), {}, 10, {}},
        CheckCase{"OtherLetter",
                  title + textItems(2) + "\"x marks\"\r\n\"P a.png\"\r\n",
                  {},
                  10,
                  "Invalid entry found:  x marks"},
        CheckCase{"LastRecordIsExamined",
                  title + textItems(20) + "\"Q\"",
                  {},
                  10,
                  "Invalid entry found:  Q"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(CheckGameset, FindsTheGamesetFileIgnoringCase)
{
    support::TestServices t;
    // One picture and 19 words make the 20 items needed. The folder and file are asked for in
    // small letters, so both the gameset and the picture in its folder must be found under another
    // spelling.
    t.writeFile(QStringLiteral("Cats/CATS.twd"), title + "\"P tom.jpg\"\r\n" + textItems(19));
    t.writeFile(QStringLiteral("Cats/tom.jpg"), "data");
    GameState state;
    state.GameFile = QStringLiteral("cats/cats.twd");
    state.GameDir = QStringLiteral("cats");
    state.PairCount = 10;

    EXPECT_TRUE(CheckGameset(t, state));
}

TEST(CheckGameset, GamesetFileThatCannotBeReadIsNamed)
{
    // In the table an empty gameset means that no file is written, so an empty file needs this
    // test of its own. It is told apart from a file with only blank lines, which can be read and
    // fails on the count.
    for (const bool isFolder : {false, true}) {
        SCOPED_TRACE(isFolder ? "folder" : "empty file");
        support::TestServices t;
        // Making the path creates a folder where the gameset file should be: the name exists, so
        // the message must not say that it does not.
        if (isFolder)
            QDir().mkpath(t.path(QStringLiteral("g/g.twd")));
        else
            t.writeFile(QStringLiteral("g/g.twd"), QByteArray());
        GameState state;
        state.GameFile = QStringLiteral("g/g.twd");
        state.GameDir = QStringLiteral("g");
        state.PairCount = 10;
        t.messages.expect(platform::MessageButton::Ok);

        EXPECT_FALSE(CheckGameset(t, state));
        EXPECT_EQ(t.messages.texts(), QStringList{"The game file 'g/g.twd' cannot be read."});
    }
}

} // namespace
