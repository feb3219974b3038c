// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace records
{

// Files larger than this are refused by readWholeFile(): no file of the game comes near it,
// and nothing is ever read without bound.
inline constexpr qint64 MaxFileBytes = 256 * 1024 * 1024;

// Reads the records of a text record file held in memory. A record is either quoted ("..."
// up to the next quote, line ends included) or runs up to the next comma or line end. CR LF,
// LF and a lone CR all end a line; a quote that never closes runs to the end of the file.
class RecordReader
{
public:
    explicit RecordReader(QByteArray bytes);

    bool AtEndOfFile() const { return m_pos >= m_bytes.size(); }
    // The next record. Callers test AtEndOfFile() first: reading at the end is a failure,
    // and returns an empty record.
    QByteArray ReadRecord();
    // The bytes not read yet.
    QByteArray rest() const { return m_bytes.mid(m_pos); }
    // What the last ReadRecord() passed over after a quoted record's closing quote, up to the
    // comma or line end: text that no reader of records sees.
    const QByteArray& skippedAfterQuote() const { return m_skipped; }

private:
    void skipBlanks();
    qsizetype findSeparator(qsizetype from) const;
    void consumeSeparatorAt(qsizetype at);

    QByteArray m_bytes;
    qsizetype m_pos = 0;
    QByteArray m_skipped;
};

// Collects records as the programs write them: a quote, the text, a quote, CR LF.
class RecordWriter
{
public:
    void WriteRecord(const QByteArray& text);
    // Appends the text unquoted, as a line of a hand-edited file: it reads back whole, quotes
    // included, up to its first comma or line end, without blanks at its end.
    void writeUnquoted(const QByteArray& text);
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The whole content of a regular file; nullopt when it is missing, a directory or another
// non-regular entry, unreadable, or larger than maxBytes.
std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes = MaxFileBytes);

// Replaces the file at `path` by `bytes` through a temporary file and a rename, so that a
// failure leaves the old file whole. False on any failure.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// A record as shown to the user: UTF-8 when it is valid UTF-8, else Windows-1252.
QString displayText(const QByteArray& bytes);
// Text typed by the user as it is stored in a record.
QByteArray storedText(const QString& text);

// The bytes with the spaces (not tabs) at both ends removed.
QByteArray trimmedSpaces(const QByteArray& bytes);

} // namespace records
