// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesetfolders.h"
#include "installer/gamesetlist.h"
#include "installer/gamesetscan.h"
#include "platform/qtfilesystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using installer::GamesetList;
using installer::ScanGamesets;

namespace
{

// Checks how a folder is searched for gamesets and how the resulting list is counted and paged.
// The scan tests write files into a temporary folder, run ScanGamesets on it through the real file
// system and read the list back, whose entries count from 1. The title cases feed one file each
// through the same test body, while the paging test fills a list directly, without a scan.
struct TitleCase {
    const char* description;
    QByteArray contents;
    bool listed;
    QString title;
};

// Lets GoogleTest name a failing case by its description instead of dumping the bytes of the
// struct.
void PrintTo(const TitleCase& c, std::ostream* out)
{
    *out << c.description;
}

class ScanTitles : public testing::TestWithParam<TitleCase>
{
};

TEST_P(ScanTitles, ListsTheFirstTitleRecordTrimmed)
{
    const TitleCase& c = GetParam();
    QTemporaryDir folder;
    gamesetfolders::writeFile(folder.path(), "animals.twd", c.contents);
    platform::QtFileSystem files;
    GamesetList list;

    ASSERT_TRUE(ScanGamesets(files, folder.path(), list));

    // A file without a title record is left out, yet the scan succeeds. The early return keeps the
    // checks below from asking an empty list for entry 1.
    if (!c.listed) {
        EXPECT_EQ(list.GamesetCount(), 0);
        EXPECT_EQ(installer::foundStatus(list), "Found 0 Gamesets.");
        return;
    }
    ASSERT_EQ(list.GamesetCount(), 1);
    EXPECT_EQ(list.GamesetNames(1), "animals");
    EXPECT_EQ(list.GamesetTitles(1), c.title);
    EXPECT_EQ(installer::foundStatus(list), "Found 1 Gameset.");
}

INSTANTIATE_TEST_SUITE_P(
    Records, ScanTitles,
    testing::Values(
        TitleCase{"capitals and blanks", "\"TITLE:   Big Cats  \"\r\n\"T cat\"\r\n", true,
                  "Big Cats"},
        TitleCase{"mixed case, unquoted", "Title: Dogs\r\nT dog\r\n", true, "Dogs"},
        TitleCase{"title after an item", "\"T dog\"\r\n\"title:Later\"\r\n", true, "Later"},
        TitleCase{"first of two titles", "\"title:One\"\r\n\"title:Two\"\r\n", true, "One"},
        TitleCase{"empty title", "\"title:   \"\r\n\"T a\"\r\n", true, ""},
        TitleCase{"no title record", "\"T dog\"\r\n\"T hund\"\r\n", false, ""},
        TitleCase{"tag without colon", "\"title Dogs\"\r\n", false, ""},
        TitleCase{"empty file", "", false, ""}),
    [](const testing::TestParamInfo<TitleCase>& info) {
        // Test names allow no blanks or punctuation, so each such character becomes an underscore:
        // "mixed case, unquoted" turns into mixed_case__unquoted. The cast is needed because
        // isalnum is undefined for negative char values.
        std::string name = info.param.description;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(Scan, FindsTheEndingInAnyCaseAndNothingElse)
{
    QTemporaryDir folder;
    gamesetfolders::writeGameset(folder.path(), "lower", "Lower");
    gamesetfolders::writeFile(folder.path(), "UPPER.TWD", "\"title:Upper\"\r\n");
    gamesetfolders::writeFile(folder.path(), "notes.txt", "\"title:Notes\"\r\n");
    gamesetfolders::writeFile(folder.path(), "picture.twd.bmp", "\"title:Picture\"\r\n");
    platform::QtFileSystem files;
    GamesetList list;

    ASSERT_TRUE(ScanGamesets(files, folder.path(), list));

    QStringList names;
    for (int k = 1; k <= list.GamesetCount(); ++k)
        names << list.GamesetNames(k);
    // The scan's order depends on the file system. Sorting compares character codes, which puts
    // "UPPER" before "lower".
    names.sort();
    EXPECT_EQ(names, QStringList({"UPPER", "lower"}));
}

TEST(Scan, AnUnreadableEntryFailsTheScan)
{
    QTemporaryDir folder;
    // The name has the right ending, but a folder cannot be read as a file; the whole scan fails
    // instead of skipping it.
    QDir(folder.path()).mkdir("folder.twd");
    platform::QtFileSystem files;
    GamesetList list;

    EXPECT_FALSE(ScanGamesets(files, folder.path(), list));
}

TEST(Scan, ListsAtMostAHundredAndSaysSo)
{
    QTemporaryDir folder;
    // Three more than the list takes: 100 are listed and 3 are counted as not listed, while the
    // status gives the full 103.
    for (int i = 1; i <= 103; ++i)
        gamesetfolders::writeGameset(folder.path(), QStringLiteral("set%1").arg(i), "Set");
    platform::QtFileSystem files;
    GamesetList list;

    ASSERT_TRUE(ScanGamesets(files, folder.path(), list));

    EXPECT_EQ(list.GamesetCount(), installer::MaxGamesets);
    EXPECT_EQ(list.notListed(), 3);
    EXPECT_EQ(installer::foundStatus(list), "Found 103 Gamesets.  Only the first 100 are listed.");
    while (list.nextPage()) {
    }
    // Pages count from 0 and hold ten rows, so 100 entries end on page 9.
    EXPECT_EQ(list.PageIndex(), 9);
}

TEST(GamesetListPaging, StopsAtTheLastPageAndTheFirst)
{
    struct Case {
        int count;
        int lastPage;
    };
    // The counts lie on both sides of a full page. With 20 entries one step forward is possible,
    // with 21 there are two, and row 1 of the last page is then entry 10 * 2 + 1 = 21.
    for (const Case c : {Case{0, 0}, Case{10, 0}, Case{11, 1}, Case{20, 1}, Case{21, 2}}) {
        GamesetList list;
        for (int i = 1; i <= c.count; ++i)
            list.add(QString::number(i), QString::number(i));
        int pages = 0;
        while (list.nextPage())
            ++pages;
        EXPECT_EQ(pages, c.lastPage) << c.count << " gamesets";
        EXPECT_EQ(list.entryOfRow(1), 10 * c.lastPage + 1);
        while (list.previousPage()) {
        }
        EXPECT_EQ(list.PageIndex(), 0);
        EXPECT_FALSE(list.previousPage());
    }
}

} // namespace
