// SPDX-License-Identifier: GPL-3.0-or-later
// Lists read into rows: the encoding and the separator told from the bytes, RFC 4180 cells.
#include "game/editor/listreader.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace editor
{
namespace
{

using Rows = QList<QStringList>;

// Rows may end in CR LF or in LF alone within the same list. A line break inside quotes belongs to
// the cell and comes out as a single LF, a quoted comma does not split, and spaces around unquoted
// cells are cut off.
TEST(ListReader, ReadsQuotedCellsDoubledQuotesAndLineBreaks)
{
    const ListReader reader("dog,\"Hund, der\"\r\n\"say \"\"hi\"\"\",\"two\r\nlines\"\n  cat  , Katze\n");
    EXPECT_EQ(reader.separator(), ListSeparator::Comma);
    EXPECT_EQ(reader.rows(), (Rows{{"dog", "Hund, der"},
                                   {"say \"hi\"", "two\nlines"},
                                   {"cat", "Katze"}}));
    EXPECT_EQ(reader.columnCount(), 2);
    EXPECT_FALSE(reader.unclosedQuote());
}

TEST(ListReader, TellsTheSeparator)
{
    // What counts is whether a separator splits the rows alike, not how often it occurs. In the
    // tab list the commas per row are 1, 2 and 0, while each row has one tab.
    const struct {
        const char* list;
        ListSeparator separator;
    } cases[] = {
        {"a\tb\nc\td\n", ListSeparator::Tab},
        {"a;b\nc;d\n", ListSeparator::Semicolon},
        {"a,b\nc,d\n", ListSeparator::Comma},
        // A tab list whose texts hold commas.
        {"a\tb, c\nd\te, f, g\nh\ti\n", ListSeparator::Tab},
        // Decimal commas split every row alike too: the semicolon wins the tie.
        {"1,5;2,5\n3,1;4,2\n", ListSeparator::Semicolon},
        // A comma inside quotes does not count.
        {"\"a;b\",c\n\"d;e\",f\n", ListSeparator::Comma},
        // One column: nothing splits it.
        {"alone\nagain\n", ListSeparator::Tab},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListReader(c.list).separator(), c.separator) << c.list;
}

TEST(ListReader, TellsTheEncodingFromTheBytes)
{
    // The bytes are built by hand, low byte first: U+00E9 becomes E9 00. The loop also meets the
    // literal's closing NUL, which the test on c keeps out of the list.
    QByteArray utf16le("\xFF\xFE");
    for (const char16_t c : u"caf\u00e9\tK\u00f6ln\n")
        if (c)
            utf16le.append(char(c & 0xFF)).append(char(c >> 8));
    // The same text with the high byte first, so U+00E9 becomes 00 E9.
    QByteArray utf16be("\xFE\xFF");
    for (const char16_t c : u"caf\u00e9\tK\u00f6ln\n")
        if (c)
            utf16be.append(char(c >> 8)).append(char(c & 0xFF));
    // All five lists hold the same text and must give the same row, without a byte order mark in
    // its first cell. In the second case the literal is split after the mark because "caf" are hex
    // digits and would be read as part of the escape. In the last, E9 before a tab is not valid
    // UTF-8, so the encoding is a guess and known is false.
    const struct {
        QByteArray bytes;
        ListEncoding encoding;
        bool known;
    } cases[] = {
        {"caf\xC3\xA9\tK\xC3\xB6ln\n", ListEncoding::Utf8, true},
        {"\xEF\xBB\xBF" "caf\xC3\xA9\tK\xC3\xB6ln\n", ListEncoding::Utf8Bom, true},
        {utf16le, ListEncoding::Utf16LE, true},
        {utf16be, ListEncoding::Utf16BE, true},
        {"caf\xE9\tK\xF6ln\n", ListEncoding::Windows1252, false},
    };
    for (const auto& c : cases) {
        const ListReader reader(c.bytes);
        EXPECT_EQ(reader.encoding(), c.encoding) << c.bytes.toHex().constData();
        EXPECT_EQ(reader.encodingKnown(), c.known);
        EXPECT_EQ(reader.rows(), (Rows{{u"caf\u00e9"_s, u"K\u00f6ln"_s}}));
    }
}

TEST(ListReader, TheUserChoosesBetweenWindows1252AndLatin1)
{
    ListReader reader("price\t5 \x80\n");
    EXPECT_EQ(reader.rows().value(0).value(1), u"5 \u20ac"_s);
    // The reader still holds the bytes, so changing the encoding is enough to decode them anew; no
    // second reader is needed.
    reader.setEncoding(ListEncoding::Latin1);
    EXPECT_EQ(reader.rows().value(0).value(1), u"5 \u0080"_s);
}

// Both separators split both rows into two cells, and the semicolon wins that tie. After the
// change the semicolon is an ordinary character of the text.
TEST(ListReader, ChangingTheSeparatorReadsTheRowsAgain)
{
    ListReader reader("a;b,c\nd;e,f\n");
    ASSERT_EQ(reader.separator(), ListSeparator::Semicolon);
    reader.setSeparator(ListSeparator::Comma);
    EXPECT_EQ(reader.rows(), (Rows{{"a;b", "c"}, {"d;e", "f"}}));
}

} // namespace
} // namespace editor
