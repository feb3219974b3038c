// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/listreader.h"

#include "game/editor/editormodel.h"
#include "records/recordfile.h"

#include <QStringDecoder>
#include <array>
#include <csv.h>
#include <map>

namespace editor
{
namespace
{

// Turns the raw bytes of a list into rows of cells. The constructor settles an encoding from the
// byte order mark or a UTF-8 check, converts the list to UTF-8 in m_utf8, guesses the separator
// from that and lets read() run libcsv over it. Parsing works on UTF-8 whatever the encoding was,
// since libcsv takes bytes and the separators are single ASCII bytes. A new encoding starts again
// from m_bytes, a new separator from m_utf8.
const QByteArray Utf8Bom("\xEF\xBB\xBF");
const QByteArray Utf16LEBom("\xFF\xFE");
const QByteArray Utf16BEBom("\xFE\xFF");

// Enough of a list to tell its separator from.
constexpr qsizetype SampleBytes = 64 * 1024;
constexpr qsizetype SampleRows = 50;
// libcsv's state inside a cell that has begun (its FIELD_BEGUN).
constexpr int FieldBegun = 2;

struct Collector {
    ListReader::Parsed parsed;
    QStringList row;
    qsizetype maxRows = -1;

    // A negative maxRows means no limit, so a full read of the list never counts as full.
    bool full() const { return maxRows >= 0 && parsed.rows.size() >= maxRows; }
};

void takeCell(void* cell, size_t length, void* data)
{
    auto* collector = static_cast<Collector*>(data);
    QString text = QString::fromUtf8(static_cast<const char*>(cell), qsizetype(length));
    // CR LF has to be replaced before the lone CR: the other way round, "a\r\nb" would end up with
    // two line feeds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // libcsv drops the blanks around an unquoted cell but keeps those inside quotes, so the cell
    // is trimmed here as well.
    collector->row.append(trimmedSpaces(text));
}

void endRow(int, void* data)
{
    auto* collector = static_cast<Collector*>(data);
    // parse() looks at full() between chunks alone, so libcsv goes on delivering rows to the end
    // of the current one. With a limit of 50, rows 51 and on are dropped here, yet the row is
    // still cleared for the next.
    if (!collector->full())
        collector->parsed.rows.append(collector->row);
    collector->row.clear();
}

// Only the blank is trimmed around a cell: a tab may be the separator.
int isBlank(unsigned char c)
{
    return c == ' ';
}

} // namespace

ListReader::ListReader(QByteArray bytes) : m_bytes(std::move(bytes))
{
    if (m_bytes.startsWith(Utf8Bom)) {
        m_encoding = ListEncoding::Utf8Bom;
    } else if (m_bytes.startsWith(Utf16LEBom)) {
        m_encoding = ListEncoding::Utf16LE;
    } else if (m_bytes.startsWith(Utf16BEBom)) {
        m_encoding = ListEncoding::Utf16BE;
    } else {
        // Stateless makes a character cut off at the end of the bytes an error instead of the
        // start of a next call. The conversion runs when the result becomes a QString, so
        // hasError() tells nothing until `text` has been made.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        [[maybe_unused]] const QString text = utf8.decode(m_bytes);
        m_encodingKnown = !utf8.hasError();
        m_encoding = m_encodingKnown ? ListEncoding::Utf8 : ListEncoding::Windows1252;
    }
    m_utf8 = decode(m_bytes, m_encoding).toUtf8();
    m_separator = detectSeparator(m_utf8);
    read();
}

// Keeps the separator as it stands, guessed or chosen, and leaves m_encodingKnown alone: that
// tells what the bytes showed, not what was picked.
void ListReader::setEncoding(ListEncoding encoding)
{
    if (encoding == m_encoding)
        return;
    m_encoding = encoding;
    m_utf8 = decode(m_bytes, m_encoding).toUtf8();
    read();
}

void ListReader::setSeparator(ListSeparator separator)
{
    if (separator == m_separator)
        return;
    m_separator = separator;
    read();
}

void ListReader::read()
{
    Parsed parsed = parse(m_utf8, m_separator);
    m_rows = std::move(parsed.rows);
    m_unclosedQuote = parsed.unclosedQuote;
    m_columnCount = 0;
    for (const QStringList& row : m_rows)
        m_columnCount = std::max(m_columnCount, int(row.size()));
}

QString ListReader::decode(const QByteArray& bytes, ListEncoding encoding)
{
    switch (encoding) {
    case ListEncoding::Utf8:
        return QString::fromUtf8(bytes);
    case ListEncoding::Utf8Bom:
        // The caller may pass bytes without the mark; nothing is cut off then.
        return QString::fromUtf8(bytes.sliced(bytes.startsWith(Utf8Bom) ? Utf8Bom.size() : 0));
    case ListEncoding::Utf16LE:
    case ListEncoding::Utf16BE: {
        QStringDecoder utf16(encoding == ListEncoding::Utf16LE ? QStringConverter::Utf16LE
                                                               : QStringConverter::Utf16BE);
        QString text = utf16.decode(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    case ListEncoding::Windows1252:
        // Bytes that are not UTF-8 are shown as Windows-1252, as records are.
        return records::displayText(bytes + "\xFF").chopped(1);
    case ListEncoding::Latin1:
        return QString::fromLatin1(bytes);
    }
    return {};
}

ListSeparator ListReader::detectSeparator(const QByteArray& utf8)
{
    // The cut may fall inside a row, which can spoil the width of the last row alone.
    const QByteArray sample = utf8.left(SampleBytes);
    constexpr std::array candidates{ListSeparator::Tab, ListSeparator::Semicolon,
                                    ListSeparator::Comma};
    ListSeparator best = ListSeparator::Tab;
    qsizetype bestScore = 0;
    for (const ListSeparator candidate : candidates) {
        std::map<qsizetype, qsizetype> rowsOfWidth;
        for (const QStringList& row : parse(sample, candidate, SampleRows).rows)
            ++rowsOfWidth[row.size()];
        qsizetype score = 0;
        // The score is the number of rows that share one width. Width 1 does not count, or a
        // separator that never occurs would win by leaving each row in one piece.
        for (const auto& [width, count] : rowsOfWidth) {
            if (width >= 2)
                score = std::max(score, count);
        }
        // A later candidate must do strictly better. Two rows "a,b;c" score 2 for semicolon and 2
        // for comma, so semicolon, tried first, stays. When nothing splits the rows, tab remains.
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

ListReader::Parsed ListReader::parse(const QByteArray& utf8, ListSeparator separator,
                                     qsizetype maxRows)
{
    csv_parser parser;
    csv_init(&parser, 0);
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    csv_set_space_func(&parser, isBlank);
    Collector collector;
    collector.maxRows = maxRows;
    constexpr qsizetype Chunk = 64 * 1024;
    // The parser keeps its state between calls, so a cell or a character that straddles two chunks
    // still arrives whole in takeCell.
    for (qsizetype at = 0; at < utf8.size() && !collector.full(); at += Chunk) {
        const qsizetype length = std::min(Chunk, utf8.size() - at);
        csv_parse(&parser, utf8.constData() + at, size_t(length), takeCell, endRow, &collector);
    }
    // A quoted cell still open at the end: libcsv hands it over as it stands.
    collector.parsed.unclosedQuote = parser.quoted && parser.pstate == FieldBegun;
    // Delivers the last cell and row of a list without a final line break. It also resets the
    // parser, so the quote state has to be read before it.
    csv_fini(&parser, takeCell, endRow, &collector);
    csv_free(&parser);
    // `parsed` is a member of a local, which a plain return would copy.
    return std::move(collector.parsed);
}

} // namespace editor
