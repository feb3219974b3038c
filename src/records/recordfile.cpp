// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/recordfile.h"

#include "platform/atomicfile.h"

#include <QStringDecoder>
#include <cstring>
#include <utility>

namespace records
{

namespace
{

// Splits a file held in memory into records, writes records back as bytes, and converts between
// stored bytes and shown text. RecordReader keeps one position that only moves forward:
// ReadRecord() skips blanks, takes a quoted or a bare record, then steps over one separator, so
// the next call starts at the following record. File access is handed on to the platform
// functions.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Windows-1252 for bytes 0x80 to 0x9F; the other bytes are Latin-1. Unassigned bytes map to
// themselves, as Windows does.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray& bytes)
{
    // Each byte becomes exactly one QChar, so the loop fills the whole uninitialized text. Byte
    // 0x92, for example, takes table entry 18, 0x2019.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

} // namespace

RecordReader::RecordReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

QByteArray RecordReader::ReadRecord()
{
    // Cleared on every call, so a bare record or the end of the file leaves no text from an
    // earlier record behind.
    m_skipped.clear();
    skipBlanks();
    if (AtEndOfFile())
        return {};
    if (m_bytes.at(m_pos) == '"') {
        const qsizetype start = m_pos + 1;
        const char* data = m_bytes.constData();
        // A quote as the file's last byte makes the searched length 0; nothing is found and the
        // record is empty.
        const auto* quote =
            static_cast<const char*>(std::memchr(data + start, '"', m_bytes.size() - start));
        const qsizetype end = quote ? quote - data : m_bytes.size();
        // With "ab"x,cd the closing quote is at 3, so the search for the separator starts at 4 and
        // finds the comma at 5; x is kept as skipped, reading goes on at 6, and ab is returned.
        m_pos = quote ? end + 1 : end;
        const qsizetype separator = findSeparator(m_pos);
        m_skipped = m_bytes.mid(m_pos, separator - m_pos);
        consumeSeparatorAt(separator);
        return m_bytes.mid(start, end - start);
    }
    const qsizetype start = m_pos;
    const qsizetype separator = findSeparator(start);
    qsizetype end = separator;
    while (end > start && isBlank(m_bytes.at(end - 1)))
        --end;
    consumeSeparatorAt(separator);
    return m_bytes.mid(start, end - start);
}

void RecordReader::skipBlanks()
{
    while (!AtEndOfFile() && isBlank(m_bytes.at(m_pos)))
        ++m_pos;
}

qsizetype RecordReader::findSeparator(qsizetype from) const
{
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    for (qsizetype i = from; i < size; ++i) {
        const char c = data[i];
        if (c == ',' || c == '\n' || c == '\r')
            return i;
    }
    return size;
}

void RecordReader::consumeSeparatorAt(qsizetype at)
{
    m_pos = at;
    if (AtEndOfFile())
        return;
    // CR LF must be passed as one separator; stepping over the CR alone would leave the LF to be
    // read as an extra empty record.
    const bool crlf =
        m_bytes.at(m_pos) == '\r' && m_pos + 1 < m_bytes.size() && m_bytes.at(m_pos + 1) == '\n';
    m_pos += crlf ? 2 : 1;
}

void RecordWriter::WriteRecord(const QByteArray& text)
{
    // The 4 extra bytes are the two quotes, CR and LF.
    m_bytes.reserve(m_bytes.size() + text.size() + 4);
    m_bytes.append('"').append(text).append("\"\r\n");
}

void RecordWriter::writeUnquoted(const QByteArray& text)
{
    m_bytes.append(text).append("\r\n");
}

std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes)
{
    return platform::readRegularFile(path, maxBytes);
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    return platform::replaceFile(path, bytes);
}

QString displayText(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call. The error flag is valid only once the assignment to QString has done the
    // decoding.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

QByteArray storedText(const QString& text)
{
    return text.toUtf8();
}

QByteArray trimmedSpaces(const QByteArray& bytes)
{
    qsizetype start = 0;
    qsizetype end = bytes.size();
    while (start < end && bytes.at(start) == ' ')
        ++start;
    while (end > start && bytes.at(end - 1) == ' ')
        --end;
    return bytes.mid(start, end - start);
}

} // namespace records
