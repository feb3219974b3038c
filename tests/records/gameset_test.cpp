#include "records/gameset.h"
#include "records/recordfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using records::Item;

TEST(DecodeItem, TakesTheUpperCasedLetterAndTheTrimmedRest)
{
    struct Case {
        QByteArray record;
        QByteArray type;
        QByteArray content;
    } cases[] = {
        {"T dog", "T", "dog"},
        {"tdog", "T", "dog"},
        {"p  bark.gif  ", "P", "bark.gif"},
        {"S\tbark.wav", "S", "\tbark.wav"},
        {"T", "T", ""},
        {"", "", ""},
        {" T dog", " ", "T dog"},
        {"x, y", "X", ", y"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9", "t\xc3\xa9"},
        {"\xe9t\xe9", "\xe9", "t\xe9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        const Item item = records::decodeItem(c.record);
        EXPECT_EQ(item.type, c.type);
        EXPECT_EQ(item.content, c.content);
    }
    EXPECT_TRUE(records::decodeItem("t x").isComplete());
    EXPECT_FALSE(records::decodeItem("T  ").isComplete());
    EXPECT_FALSE(records::decodeItem(" dog").isComplete()) << "a blank is no type";
    EXPECT_EQ(records::itemRecord(records::decodeItem("pcat.bmp")), "P cat.bmp");
}

TEST(PairNumber, PairsNeighbouringItemsFromOne)
{
    const int expected[] = {1, 1, 2, 2, 3};
    for (int item = 1; item <= 5; ++item)
        EXPECT_EQ(records::pairNumber(item), expected[item - 1]) << item;
}

TEST(FileEndings, CompareTheLastFourCharactersInAnyCase)
{
    struct Case {
        QString name;
        bool picture;
        bool sound;
    } cases[] = {
        {"dog.gif", true, false},   {"DOG.BMP", true, false},  {"dog.Jpg", true, false},
        {"dog.jpeg", false, false}, {"dog.png", false, false}, {"bark.wav", false, true},
        {"bark.WAV", false, true},  {".wav", false, true},     {"wav", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(records::isPictureName(c.name), c.picture);
        EXPECT_EQ(records::isSoundName(c.name), c.sound);
    }
    EXPECT_EQ(records::lastFour("dog.jpeg"), "JPEG");
    EXPECT_EQ(records::lastFour("a.b"), "A.B");
}

TEST(TitleRecord, IsRecognisedInAnyCase)
{
    EXPECT_EQ(records::titleCategoryName("TiTlE: Animals "), QByteArray(" Animals "));
    EXPECT_EQ(records::titleCategoryName("title Animals"), std::nullopt);
    EXPECT_EQ(records::titleCategoryName("T dog"), std::nullopt);
    EXPECT_TRUE(records::beginsWithTitle("titlex"));
    EXPECT_FALSE(records::beginsWithTitle("titl"));
    EXPECT_EQ(records::titleRecord("Animals"), "title:Animals");
}

TEST(FindTitleName, TakesTheFirstTitleRecordTrimmed)
{
    EXPECT_EQ(records::findTitleName("\"T dog\"\r\n\"TITLE:  Pets \"\r\n\"title:Other\"\r\n"),
              QByteArray("Pets"));
    EXPECT_EQ(records::findTitleName("\"T dog\"\r\n\"P dog.gif\"\r\n"), std::nullopt);
    EXPECT_EQ(records::findTitleName(""), std::nullopt);
}

TEST(DecodeGameset, SetsTheFirstRecordAsideAndSkipsBlankRecords)
{
    const auto gameset =
        records::decodeGameset("\"T first\"\r\n\"T dog\"\r\n\"   \"\r\n\r\n\"P dog.gif\"\r\n"
                               "\"T a, b\r\nc\"\r\n");
    ASSERT_TRUE(gameset);
    EXPECT_EQ(gameset->titleRecord, "T first");
    ASSERT_EQ(gameset->items.size(), 3);
    EXPECT_EQ(gameset->items[0].content, "dog");
    EXPECT_TRUE(gameset->items[1].isPicture());
    EXPECT_EQ(gameset->items[2].content, "a, b\r\nc");
    EXPECT_EQ(records::decodeGameset(""), std::nullopt);
}

TEST(DecodeGameset, ReadsAtMostTheItemLimit)
{
    records::RecordWriter writer;
    writer.WriteRecord("title:Big");
    for (int i = 0; i <= records::MaxItems; ++i)
        writer.WriteRecord("T " + QByteArray::number(i));
    const auto gameset = records::decodeGameset(writer.bytes());
    ASSERT_TRUE(gameset);
    ASSERT_EQ(gameset->items.size(), records::MaxItems);
    EXPECT_EQ(gameset->items.last().content, QByteArray::number(records::MaxItems - 1));
}

TEST(IsPlainFileName, AcceptsOnlyOnePathComponent)
{
    const QString plain[] = {"cats", "dog.gif", "a b", "..x",
                             QString::fromUtf8("\xc3\xa9t\xc3\xa9")};
    const QString notPlain[] = {"",     ".",     "..",   "a/b",  "/etc",
                                "a\\b", "..\\x", "a\tb", "a\nb", QString("a") + QChar(0) + "b"};
    for (const QString& name : plain)
        EXPECT_TRUE(records::isPlainFileName(name)) << name.toStdString();
    for (const QString& name : notPlain)
        EXPECT_FALSE(records::isPlainFileName(name)) << name.toStdString();
}
