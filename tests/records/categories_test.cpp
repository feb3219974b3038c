// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtfilesystem.h"
#include "records/categories.h"
#include "records/recordfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using records::Category;
using records::CategoryIndex;

namespace
{

// A short write counts as a failure. The file is closed on return, so the bytes are there for
// whoever reads it next.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The program folder's index file as the programs find it: its name in any case.
QString indexIn(const QTemporaryDir& dir)
{
    return platform::QtFileSystem().pathIn(dir.path(), records::CategoryIndexName);
}

QByteArray contents(const QString& path)
{
    return records::readWholeFile(path).value_or("<unreadable>");
}

// Name and directory are joined by "|", so one comparison covers both fields and the order. The
// bar also shows where a statement was split.
QList<QByteArray> names(const CategoryIndex& index)
{
    QList<QByteArray> result;
    for (const Category& category : index.categories)
        result.append(category.name + '|' + category.dir);
    return result;
}

} // namespace

TEST(ParseCategoryIndex, AcceptsReportsOrIgnoresEachStatement)
{
    // The first full stop ends the name, so "Mr. Ed.horses" gives "Mr" and " Ed.horses". An empty
    // name or directory, a directory of "..", and one with a slash, a backslash or a zero byte are
    // reported as invalid, while "category=" with nothing after it is ignored. Outside quotes a
    // comma ends the record, which leaves "category=Cats" without a full stop. The lengths 18 and
    // 16 are given because a plain literal would end at its zero byte.
    struct Case {
        QByteArray line;
        QList<QByteArray> accepted;
        // Expected without the surrounding quotes.
        QList<QByteArray> invalid;
    } cases[] = {
        {"\"category=Animals.animals\"", {"Animals|animals"}, {}},
        {"\"CaTeGoRy=Big Cats.BigCats\"", {"Big Cats|BigCats"}, {}},
        {"  \"  category=Pets.pets  \"", {"Pets|pets"}, {}},
        {"category=Mr. Ed.horses", {"Mr| Ed.horses"}, {}},
        {"\"category=\"", {}, {}},
        {"\"categor=A.a\"", {}, {}},
        {"\"[Categories]\"", {}, {}},
        {"\"category=NoDot\"", {}, {"category=NoDot"}},
        {"\"category=.nodisplay\"", {}, {"category=.nodisplay"}},
        {"\"category=NoDir.\"", {}, {"category=NoDir."}},
        {"\"category=Up...\"", {}, {"category=Up..."}},
        {"\"category=Escape.a/b\"", {}, {"category=Escape.a/b"}},
        {"\"category=Escape.a\\b\"", {}, {"category=Escape.a\\b"}},
        {"category=Cats, Dogs.pets", {}, {"category=Cats"}},
        {QByteArray("\"category=Nul.a\0b\"", 18), {}, {QByteArray("category=Nul.a\0b", 16)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const CategoryIndex index = records::parseCategoryIndex(c.line + "\r\n");
        EXPECT_EQ(names(index), c.accepted);
        EXPECT_EQ(index.invalidStatements, c.invalid);
    }
}

TEST(ParseCategoryIndex, KeepsFileOrderAndStopsAtFifty)
{
    // One invalid statement stands before the categories and one after the fiftieth. Only the
    // first is reported, because reading stops once the list is full.
    QByteArray file = "\"category=Bad\"\r\n";
    for (int i = 1; i <= 51; ++i)
        file +=
            "\"category=Name" + QByteArray::number(i) + ".dir" + QByteArray::number(i) + "\"\r\n";
    file += "\"category=AlsoBad\"\r\n";

    const CategoryIndex index = records::parseCategoryIndex(file);
    // Ends the test on a wrong count, since first() and last() need a list that is not empty.
    ASSERT_EQ(index.categories.size(), records::MaxCategories);
    EXPECT_EQ(index.categories.first().name, "Name1");
    EXPECT_EQ(index.categories.last().dir, "dir50");
    EXPECT_EQ(index.invalidStatements, QList<QByteArray>{"category=Bad"});
}

TEST(ParseCategoryIndex, ReadsEveryRecordBeforeTheFiftiethCategory)
{
    QByteArray file;
    // More records than MaxRecords come first, so the category is found only if that limit does
    // not apply to reading.
    for (int i = 0; i < records::MaxRecords + 5; ++i)
        file += "; a comment line\r\n";
    file += "category=Late.late\r\n";
    const CategoryIndex index = records::parseCategoryIndex(file);
    ASSERT_EQ(index.categories.size(), 1);
    EXPECT_EQ(index.categories.first().dir, "late");
}

TEST(ParseCategoryIndex, StopsOnJunk)
{
    // About a million separators with nothing between them must come to an end and give no
    // category.
    EXPECT_TRUE(records::parseCategoryIndex(QByteArray(1 << 20, ',')).categories.isEmpty());
    // The quote is never closed, so the record runs on over the line break to the end of the data.
    // Both statements become one, whose directory part is not valid.
    const CategoryIndex unclosed = records::parseCategoryIndex("\"category=A.a\r\ncategory=B.b");
    EXPECT_EQ(unclosed.invalidStatements, QList<QByteArray>{"category=A.a\r\ncategory=B.b"});
}

TEST(LoadCategoryIndex, FindsTheFileIgnoringCaseAndFailsWithoutIt)
{
    QTemporaryDir dir;
    EXPECT_EQ(records::loadCategoryIndex(indexIn(dir)), std::nullopt);
    ASSERT_TRUE(writeFile(dir.filePath("QORVEL.INI"), "\"category=Upper.upper\"\r\n"));
    const auto index = records::loadCategoryIndex(indexIn(dir));
    ASSERT_TRUE(index);
    EXPECT_EQ(names(*index), QList<QByteArray>{"Upper|upper"});

    // Now both spellings exist side by side, and the lower-case one is preferred. The path is
    // looked up again on each load because the folder's contents have changed.
    ASSERT_TRUE(writeFile(dir.filePath("qorvel.ini"), "\"category=Lower.lower\"\r\n"));
    EXPECT_EQ(names(*records::loadCategoryIndex(indexIn(dir))), QList<QByteArray>{"Lower|lower"});
}

TEST(RecordCategory, AppendsOrReplacesTheLastStatementForTheDirectory)
{
    // Directories are compared whole and without regard to case. "Old.CATS" and "Older.cats" both
    // match "cats", but only the later one is replaced, in its own place, and "wildcats" does not
    // match. The other records are written back trimmed, quoted and one to a line, so "a, b"
    // becomes two lines.
    struct Case {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"\"[Games]\"\r\n\"category=Dogs.dogs\"\r\n",
         "\"[Games]\"\r\n\"category=Dogs.dogs\"\r\n\"category=Big Cats.cats\"\r\n"},
        {"\"category=Old.CATS\"\r\n\"category=Dogs.dogs\"\r\n\"CATEGORY=Older.cats\"\r\n\"x\"\r\n",
         "\"category=Old.CATS\"\r\n\"category=Dogs.dogs\"\r\n\"category=Big Cats.cats\"\r\n"
         "\"x\"\r\n"},
        {"\"category=Wild.wildcats\"\r\n",
         "\"category=Wild.wildcats\"\r\n\"category=Big Cats.cats\"\r\n"},
        {"  plain line  \r\na, b\r\n",
         "\"plain line\"\r\n\"a\"\r\n\"b\"\r\n\"category=Big Cats.cats\"\r\n"},
        {"", "\"category=Big Cats.cats\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(writeFile(dir.filePath("qorvel.ini"), c.before));
        EXPECT_TRUE(records::RecordCategory(indexIn(dir), "Big Cats", "cats"));
        EXPECT_EQ(contents(dir.filePath("qorvel.ini")), c.after);
    }
}

TEST(RecordCategory, FailsWithoutTouchingTheFile)
{
    QTemporaryDir dir;
    EXPECT_FALSE(records::RecordCategory(indexIn(dir), "Cats", "cats"));
    // Recording needs an existing index and does not create one.
    EXPECT_FALSE(QFile::exists(dir.filePath("qorvel.ini")));

    // Each line break ends an empty record, so the file already holds MaxRecords of them and has
    // no room for another.
    const QByteArray full = QByteArray(records::MaxRecords, '\n');
    ASSERT_TRUE(writeFile(dir.filePath("qorvel.ini"), full));
    EXPECT_FALSE(records::RecordCategory(indexIn(dir), "Cats", "cats"));
    EXPECT_EQ(contents(dir.filePath("qorvel.ini")), full);

    // One record over the limit: the file is refused whole and not cut down to size.
    const QByteArray tooMany = full + "\"x\"";
    ASSERT_TRUE(writeFile(dir.filePath("qorvel.ini"), tooMany));
    EXPECT_FALSE(records::RecordCategory(indexIn(dir), "Cats", "cats"));
    EXPECT_EQ(contents(dir.filePath("qorvel.ini")), tooMany);

    ASSERT_TRUE(writeFile(dir.filePath("qorvel.ini"), "\"a\"\r\n"));
    // A slash would make a statement that the parser rejects, and a quote would end the quoted
    // record early.
    for (const char* unrecordable : {"../cats", "a\"b"})
        EXPECT_FALSE(records::RecordCategory(indexIn(dir), "Escape", unrecordable));
    EXPECT_EQ(contents(dir.filePath("qorvel.ini")), "\"a\"\r\n");
}

// Reading ends the name at its first full stop, so recording leaves all of them out: "U.S. States"
// becomes "US States". Nothing remains of "...", and the directory's name takes its place.
TEST(RecordCategory, ANameWithFullStopsReadsBackAsTheSameGameset)
{
    struct Case {
        const char* name;
        const char* listed;
    } cases[] = {{"U.S. States", "US States"}, {"Mr. T.", "Mr T"}, {"...", "usstates"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(writeFile(dir.filePath("qorvel.ini"), ""));
        ASSERT_TRUE(records::RecordCategory(indexIn(dir), c.name, "usstates"));
        const auto index = records::loadCategoryIndex(indexIn(dir));
        ASSERT_TRUE(index);
        EXPECT_EQ(names(*index), QList<QByteArray>{QByteArray(c.listed) + "|usstates"});
        // Gives the same name without any file, so it can be known beforehand how a gameset will
        // be listed.
        EXPECT_EQ(records::recordedCategoryName(c.name, "usstates"), c.listed);
    }
}

TEST(CategoryIndexUpdate, RecordsSeveralCategoriesAndWritesOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.filePath("QORVEL.INI"), "\"category=Old.birds\"\r\n"));
    auto update = records::CategoryIndexUpdate::read(indexIn(dir));
    ASSERT_TRUE(update);
    // Replaces the entry for "birds", since case is ignored, and takes over the new spelling of
    // the directory.
    EXPECT_TRUE(update->recordCategory("Birds", "BIRDS"));
    EXPECT_TRUE(update->recordCategory(QString::fromUtf8("F\xc3\xa9lins"), "cats"));
    // Both categories exist only in memory so far; the file changes with write().
    EXPECT_EQ(contents(dir.filePath("QORVEL.INI")), "\"category=Old.birds\"\r\n");

    ASSERT_TRUE(update->write());
    EXPECT_EQ(contents(dir.filePath("QORVEL.INI")),
              "\"category=Birds.BIRDS\"\r\n\"category=F\xc3\xa9lins.cats\"\r\n");
    // The update goes back into the file that was read. A second one in lower case would be
    // preferred at the next load and hide it.
    EXPECT_FALSE(QFile::exists(dir.filePath("qorvel.ini")));
    EXPECT_EQ(names(*records::loadCategoryIndex(indexIn(dir))),
              (QList<QByteArray>{"Birds|BIRDS", "F\xc3\xa9lins|cats"}));
}
