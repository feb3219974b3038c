// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace editor
{

// How a list's bytes become text. The first four are told from the bytes; the last two are the
// user's choice for bytes that are not UTF-8.
enum class ListEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252, Latin1 };

// The separators a list may use between its cells.
enum class ListSeparator : char { Tab = '\t', Comma = ',', Semicolon = ';' };

// Lists larger than this are refused before they are read: 30000 items of 2000 characters
// each would still be smaller.
inline constexpr qint64 MaxListBytes = 128 * 1024 * 1024;

// A CSV or TSV list (RFC 4180: quoted cells, doubled quotes, line breaks inside quotes) read
// into rows of cells. Reading tells the encoding and the separator; both can be changed, and
// the rows are read again.
class ListReader
{
public:
    explicit ListReader(QByteArray bytes);

    ListEncoding encoding() const { return m_encoding; }
    // False when the bytes carry no byte order mark and are not UTF-8: the encoding is then a
    // guess (Windows-1252) that the user should confirm.
    bool encodingKnown() const { return m_encodingKnown; }
    void setEncoding(ListEncoding encoding);

    ListSeparator separator() const { return m_separator; }
    void setSeparator(ListSeparator separator);

    // Rows as read, cells with the spaces at both ends removed; line breaks inside a cell are
    // LF. Lines that are empty make no row.
    const QList<QStringList>& rows() const { return m_rows; }
    // The widest row's number of cells.
    int columnCount() const { return m_columnCount; }
    // A quote opened in the last row never closes: that row runs to the end of the list.
    bool unclosedQuote() const { return m_unclosedQuote; }

    // The text of `bytes` in `encoding`, any byte order mark left out.
    static QString decode(const QByteArray& bytes, ListEncoding encoding);
    // The separator that splits most of the first rows into the same number of cells (two or
    // more); tab, then semicolon, then comma when they split equally well.
    static ListSeparator detectSeparator(const QByteArray& utf8);
    // The rows of UTF-8 text cut at `separator`.
    struct Parsed {
        QList<QStringList> rows;
        bool unclosedQuote = false;
    };
    static Parsed parse(const QByteArray& utf8, ListSeparator separator, qsizetype maxRows = -1);

private:
    void read();

    QByteArray m_bytes;
    QByteArray m_utf8;
    ListEncoding m_encoding = ListEncoding::Utf8;
    bool m_encodingKnown = true;
    ListSeparator m_separator = ListSeparator::Tab;
    QList<QStringList> m_rows;
    int m_columnCount = 0;
    bool m_unclosedQuote = false;
};

} // namespace editor
