// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/gameset.h"
#include "records/recordfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using records::Item;

TEST(DecodeItem, TakesTheUpperCasedLetterAndTheTrimmedRest)
{
    // Only blanks are trimmed, so the tab in "S\tbark.wav" stays in the content. A leading blank
    // is itself taken as the type. A letter of two bytes in UTF-8 is taken whole and keeps its
    // case, while a lone \xe9, which is not valid UTF-8, counts as one letter.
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
    // Complete means a type that is not blank and a content that is not empty; "T  " fails because
    // trimming leaves no content.
    EXPECT_TRUE(records::decodeItem("t x").isComplete());
    EXPECT_FALSE(records::decodeItem("T  ").isComplete());
    EXPECT_FALSE(records::decodeItem(" dog").isComplete()) << "a blank is no type";
    // Writing a decoded item gives the normal form: capital type, one blank, content.
    EXPECT_EQ(records::itemRecord(records::decodeItem("pcat.bmp")), "P cat.bmp");
}

// Reading what writeItem wrote gives the item back, whatever quotes, commas and line breaks its
// content holds; what no form can carry is refused with nothing written.
TEST(WriteItem, WritesARecordThatReadsBackAsTheItem)
{
    // Content without a quote goes into a quoted record, which can hold commas and line breaks.
    // Content with a quote has to go unquoted, and there a comma, a line break or a tab at the end
    // cannot be kept, so those combinations are refused. A tab at the start is kept.
    struct Case {
        Item item;
        QByteArray line; // empty: refused
    } cases[] = {
        {{"T", "dog"}, "\"T dog\"\r\n"},
        {{"T", "a, b\r\nc"}, "\"T a, b\r\nc\"\r\n"},
        {{"T", ""}, "\"T \"\r\n"},
        {{"T", "say \"hi\" 0"}, "T say \"hi\" 0\r\n"},
        {{"T", "\"hi\""}, "T \"hi\"\r\n"},
        {{"T", "\tsay \"hi\""}, "T \tsay \"hi\"\r\n"},
        {{"P", "a\"b.gif"}, "P a\"b.gif\r\n"},
        {{"T", "caf\xe9 \"x\""}, "T caf\xe9 \"x\"\r\n"},
        {{"\xc3\xa9", "\"x\""}, "\xc3\xa9 \"x\"\r\n"},
        {{" ", "T dog"}, "\"  T dog\"\r\n"},
        {{"T", "say \"hi\", 0"}, ""},
        {{"T", "\"hi\"\r\nthere"}, ""},
        {{"T", "\"hi\"\nthere"}, ""},
        {{"T", "say \"hi\"\t"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.content.toStdString());
        records::RecordWriter file;
        file.WriteRecord("title:Animals");
        // The bytes before the item, so that the comparison below also proves that a refused item
        // adds nothing.
        const QByteArray title = file.bytes();
        EXPECT_EQ(records::writeItem(file, c.item), !c.line.isEmpty());
        // The question asked beforehand must give the same answer as the attempt to write.
        EXPECT_EQ(records::isWritableItem(c.item), !c.line.isEmpty());
        EXPECT_EQ(file.bytes(), title + c.line);
        if (c.line.isEmpty())
            continue;
        // A record after the item shows that the item ends where it should; one left open would
        // swallow "T next".
        file.WriteRecord("T next");
        const auto read = records::decodeGameset(file.bytes());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->items, (QList<Item>{c.item, {"T", "next"}}));
    }
}

TEST(PairNumber, PairsNeighbouringItemsFromOne)
{
    // Items count from 1 and two make a pair, so 1 and 2 give 1, 3 and 4 give 2, and a fifth item
    // without a partner already belongs to pair 3.
    const int expected[] = {1, 1, 2, 2, 3};
    for (int item = 1; item <= 5; ++item)
        EXPECT_EQ(records::pairNumber(item), expected[item - 1]) << item;
}

TEST(FileEndings, PictureAndSoundEndingsInAnyCase)
{
    // The dot is part of the ending: "dogjpeg" and "wav" are neither, while ".wav" is a sound with
    // nothing before the dot.
    struct Case {
        QString name;
        bool picture;
        bool sound;
    } cases[] = {
        {"dog.gif", true, false},   {"DOG.BMP", true, false},  {"dog.Jpg", true, false},
        {"dog.jpeg", true, false},  {"dog.PNG", true, false},  {"dogjpeg", false, false},
        {"dog.tif", false, false},  {"bark.wav", false, true},
        {"bark.WAV", false, true},  {".wav", false, true},     {"wav", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(records::isPictureName(c.name), c.picture);
        EXPECT_EQ(records::isSoundName(c.name), c.sound);
    }
    // The last four characters in upper case, which leaves the dot out of "dog.jpeg"; a shorter
    // name comes back whole.
    EXPECT_EQ(records::lastFour("dog.jpeg"), "JPEG");
    EXPECT_EQ(records::lastFour("a.b"), "A.B");
}

TEST(TitleRecord, IsRecognisedInAnyCase)
{
    // The blanks around the name are kept at this level; findTitleName() is the one that trims
    // them.
    EXPECT_EQ(records::titleCategoryName("TiTlE: Animals "), QByteArray(" Animals "));
    EXPECT_EQ(records::titleCategoryName("title Animals"), std::nullopt);
    EXPECT_EQ(records::titleCategoryName("T dog"), std::nullopt);
    // Looks at the first five letters only, so it accepts text that titleCategoryName() rejects
    // for lack of a colon.
    EXPECT_TRUE(records::beginsWithTitle("titlex"));
    EXPECT_FALSE(records::beginsWithTitle("titl"));
    EXPECT_EQ(records::titleRecord("Animals"), "title:Animals");
}

TEST(FindTitleName, TakesTheFirstTitleRecordTrimmed)
{
    // The title need not be the first record, and a later one does not replace it.
    EXPECT_EQ(records::findTitleName("\"T dog\"\r\n\"TITLE:  Pets \"\r\n\"title:Other\"\r\n"),
              QByteArray("Pets"));
    EXPECT_EQ(records::findTitleName("\"T dog\"\r\n\"P dog.gif\"\r\n"), std::nullopt);
    EXPECT_EQ(records::findTitleName(""), std::nullopt);
}

TEST(DecodeGameset, SetsTheFirstRecordAsideAndSkipsBlankRecords)
{
    // The first record is set aside whatever it holds, here an item and no title. The blank record
    // and the empty line add no item, so "dog" and "dog.gif" stay neighbours and form a pair. The
    // line break inside the quotes does not end the last record.
    const auto gameset =
        records::decodeGameset("\"T first\"\r\n\"T dog\"\r\n\"   \"\r\n\r\n\"P dog.gif\"\r\n"
                               "\"T a, b\r\nc\"\r\n");
    ASSERT_TRUE(gameset);
    EXPECT_EQ(gameset->titleRecord, "T first");
    ASSERT_EQ(gameset->items.size(), 3);
    EXPECT_EQ(gameset->items[0].content, "dog");
    EXPECT_TRUE(gameset->items[1].isPicture());
    EXPECT_EQ(gameset->items[2].content, "a, b\r\nc");
    // Without a first record there is no gameset at all, which differs from a gameset with no
    // items.
    EXPECT_EQ(records::decodeGameset(""), std::nullopt);
}

// The sides' languages travel on a line that every reader of records takes for an empty record.
TEST(SideLanguages, ComeBackFromTheLineWrittenAfterTheTitle)
{
    struct Case {
        records::SideLanguages languages;
        QByteArray line;
    };
    // A side without a language is written as "-", so that the other side keeps its place. With
    // neither set the line is empty and the file gets none.
    const Case cases[] = {
        {{"en", "fr"}, "\"\" languages: en fr"},
        {{"", "pt-br"}, "\"\" languages: - pt-br"},
        {{"de", ""}, "\"\" languages: de -"},
        {{"", ""}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(records::sideLanguagesLine(c.languages), c.line);
        records::RecordWriter file;
        file.WriteRecord("title:Birds");
        if (!c.line.isEmpty())
            file.writeUnquoted(c.line);
        file.WriteRecord("P robin.jpg");
        file.WriteRecord("T Robin");
        const auto gameset = records::decodeGameset(file.bytes());
        ASSERT_TRUE(gameset);
        EXPECT_EQ(gameset->languages, c.languages) << c.line.constData();
        EXPECT_EQ(gameset->items, (QList<Item>{{"P", "robin.jpg"}, {"T", "Robin"}}));
    }
}

// What a reader of records that knows nothing of languages makes of the line: one empty record,
// which every reader of a gameset skips, so the items and their pairs stay as they are.
TEST(SideLanguages, AreAnEmptyRecordToAReaderThatKnowsNothingOfThem)
{
    // The record ends at its closing quote and the rest of the line is passed over, so "languages:
    // en fr" never shows up as a record of its own.
    records::RecordReader reader("\"title:Birds\"\r\n\"\" languages: en fr\r\n\"T a\"\r\n");
    EXPECT_EQ(reader.ReadRecord(), "title:Birds");
    EXPECT_EQ(reader.ReadRecord(), "");
    EXPECT_EQ(reader.ReadRecord(), "T a");
    EXPECT_TRUE(reader.AtEndOfFile());
}

TEST(SideLanguages, TakeOnlyTheirOwnLineAndRefuseWhatIsNoLanguage)
{
    struct Case {
        QByteArray file;
        records::SideLanguages languages;
    };
    // Each side is judged by itself: "1x en" loses the first code and keeps the second. Runs of
    // blanks between the codes do not matter.
    const Case cases[] = {
        // Not an empty record, or not the key: no languages.
        {"\"title:x\"\r\n\"T a\" languages: en fr\r\n", {}},
        {"\"title:x\"\r\n\"\" language: en fr\r\n", {}},
        {"\"title:x\"\r\n languages: en fr\r\n", {}},
        // The title line's own tail is the title's, not a side's.
        {"\"title:x\" languages: en fr\r\n", {}},
        // Codes that are not languages count as none; the first line wins.
        {"\"title:x\"\r\n\"\" languages: ../x ??\r\n", {}},
        {"\"title:x\"\r\n\"\" languages:   es    it  \r\n\"\" languages: de de\r\n", {"es", "it"}},
        {"\"title:x\"\r\n\"\" languages: 1x en\r\n", {"", "en"}},
    };
    for (const Case& c : cases) {
        const auto gameset = records::decodeGameset(c.file);
        ASSERT_TRUE(gameset);
        EXPECT_EQ(gameset->languages, c.languages) << c.file.constData();
    }
}

TEST(DecodeGameset, ReadsAtMostTheItemLimit)
{
    records::RecordWriter writer;
    writer.WriteRecord("title:Big");
    // Counts from 0 up to and including the limit, so one item too many is written. The last one
    // kept is therefore MaxItems - 1.
    for (int i = 0; i <= records::MaxItems; ++i)
        writer.WriteRecord("T " + QByteArray::number(i));
    const auto gameset = records::decodeGameset(writer.bytes());
    ASSERT_TRUE(gameset);
    ASSERT_EQ(gameset->items.size(), records::MaxItems);
    EXPECT_EQ(gameset->items.last().content, QByteArray::number(records::MaxItems - 1));
    EXPECT_FALSE(gameset->complete);
}

// Whether reading stopped before the end: only an item left out or the blank bound reached
// with records after it count; blank lines after the last item that fits do not.
TEST(DecodeGameset, SaysWhetherItReadTheWholeFile)
{
    // Exactly as many items as the limit allows, so the cases below can add what lies just past
    // it.
    const QByteArray full = [] {
        QByteArray bytes = "title:Big\r\n";
        for (int i = 1; i <= records::MaxItems; ++i)
            bytes += "T " + QByteArray::number(i) + "\r\n";
        return bytes;
    }();
    // Exactly the bound. Its mid(2) below drops one line end, which leaves one blank record fewer,
    // so the item after it is still read.
    const QByteArray blanks = QByteArray("\r\n").repeated(records::MaxBlankRecords);
    struct Case {
        const char* what;
        QByteArray bytes;
        int items;
        bool complete;
    };
    const Case cases[] = {
        {"the item limit, then blank lines", full + "\r\n\r\n", records::MaxItems, true},
        {"one item past the limit", full + "\r\nT more\r\n", records::MaxItems, false},
        {"the blank bound to the end", "title:x\r\nT a\r\n" + blanks, 1, true},
        {"an item after the blank bound", "title:x\r\nT a\r\n" + blanks + "T b\r\n", 1, false},
        {"an item within the blank bound", "title:x\r\n" + blanks.mid(2) + "T b\r\n", 1, true},
    };
    for (const Case& c : cases) {
        const auto gameset = records::decodeGameset(c.bytes);
        ASSERT_TRUE(gameset) << c.what;
        EXPECT_EQ(gameset->items.size(), c.items) << c.what;
        EXPECT_EQ(gameset->complete, c.complete) << c.what;
    }
}

TEST(IsPlainFileName, AcceptsOnlyOnePathComponent)
{
    // Only "." and ".." as whole names are refused, so "..x" passes.
    const QString plain[] = {"cats", "dog.gif", "a b", "..x",
                             QString::fromUtf8("\xc3\xa9t\xc3\xa9")};
    // The backslash is refused as a separator along with the slash, and control characters are
    // refused too. The null character is added as a QChar because a plain literal would end at it.
    const QString notPlain[] = {"",     ".",     "..",   "a/b",  "/etc",
                                "a\\b", "..\\x", "a\tb", "a\nb", QString("a") + QChar(0) + "b"};
    for (const QString& name : plain)
        EXPECT_TRUE(records::isPlainFileName(name)) << name.toStdString();
    for (const QString& name : notPlain)
        EXPECT_FALSE(records::isPlainFileName(name)) << name.toStdString();
}

// What a record could not give back as written: a quote ends a quoted record, reading an item
// trims its blanks, and half of a character becomes "?" in UTF-8 but U+FFFD on disk.
TEST(IsRecordableName, RefusesWhatARecordCannotGiveBack)
{
    // Two UTF-16 units, so left(1) below cuts the character in half and leaves a lone surrogate.
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
    struct Case {
        QString name;
        bool directory; // a directory name may be recorded
        bool media;     // a media file name may be recorded
    };
    // Blanks at the ends divide the two kinds: "P  lead.bmp" would read back as "lead.bmp",
    // another file, so a media name must not have them, while a directory name may. Both kinds
    // refuse quotes, path separators and "..".
    const Case cases[] = {
        {"cats", true, true},
        {"dog.gif", true, true},
        {"a b.bmp", true, true},
        {"aaaaaaa" + emoji, true, true},
        {"a\"b", false, false},
        {"q\"uote.bmp", false, false},
        {" lead.bmp", true, false},
        {"trail.bmp ", true, false},
        {"aaaaaaa" + emoji.left(1), false, false},
        {"a/b", false, false},
        {"..", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(records::isRecordableName(c.name), c.directory) << c.name.toStdString();
        EXPECT_EQ(records::isRecordableMediaName(c.name), c.media) << c.name.toStdString();
    }
}
