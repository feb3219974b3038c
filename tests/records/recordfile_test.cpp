// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/recordfile.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using records::RecordReader;

namespace
{

// Reads until AtEndOfFile turns true, so every ReadRecord has to move the reader forward; one that
// stood still would hang the tests that use this.
QList<QByteArray> readAll(const QByteArray& bytes)
{
    RecordReader reader(bytes);
    QList<QByteArray> result;
    while (!reader.AtEndOfFile())
        result.append(reader.ReadRecord());
    return result;
}

// Counts as failed when fewer bytes go out than were given. The file is closed on return, so a
// test can read it straight away.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // The marker makes a comparison fail for a file that cannot be opened, where an empty result
    // could pass for an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(RecordReader, SplitsRecordsAsWrittenAndAsTypedByHand)
{
    // Outside quotes a comma, CR, LF or CRLF ends a record and the spaces and tabs around it go.
    // Inside quotes everything counts up to the next quote, and what follows that quote is dropped
    // up to the comma or line end: "q" junk, more gives q and more. In a\r\r\nb the lone CR ends a
    // and the CRLF ends an empty record. The case with a NUL passes its length, since a plain
    // literal would stop there.
    struct Case {
        QByteArray file;
        QList<QByteArray> records;
    } cases[] = {
        {"\"a\"\r\n", {"a"}},
        {"\"a\"\r\n\r\n", {"a", ""}},
        {"\"a\"", {"a"}},
        {"a, b\r\n", {"a", "b"}},
        {"  a\t \r\n", {"a"}},
        {"   \r\n", {""}},
        {"\"   \"\r\n", {"   "}},
        {"\"x, y\r\nz\"\r\nnext\r\n", {"x, y\r\nz", "next"}},
        {"\t \"q\" junk, more\r\nlast", {"q", "more", "last"}},
        {"\"say \"hi\"\"\r\nnext\r\n", {"say ", "next"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {",,", {"", ""}},
        {"\"never closed\r\nstill, inside", {"never closed\r\nstill, inside"}},
        {QByteArray("a\0b,c", 5), {QByteArray("a\0b", 3), "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(readAll(c.file), c.records);
    }
}

TEST(RecordReader, ReadingAtTheEndYieldsNothing)
{
    RecordReader reader("");
    EXPECT_TRUE(reader.AtEndOfFile());
    // An empty record compares equal to this result, so only AtEndOfFile tells the end from a
    // record without text.
    EXPECT_EQ(reader.ReadRecord(), QByteArray());
    EXPECT_TRUE(reader.AtEndOfFile());
}

TEST(RecordReader, RestIsWhatFollowsTheRecordsRead)
{
    RecordReader reader("\"one\"\r\ntwo,three\r\n");
    reader.ReadRecord();
    reader.ReadRecord();
    // The second read takes the comma after two with it, and the line end after three is left
    // untouched.
    EXPECT_EQ(reader.rest(), "three\r\n");
}

TEST(RecordWriter, WrittenTextsReadBackUnchangedUnlessTheyHoldAQuote)
{
    const QList<QByteArray> texts = {"plain", "a, b", "line\r\nbreak", "  spaced  ", "", "x,y\r\n"};
    records::RecordWriter writer;
    for (const QByteArray& text : texts)
        writer.WriteRecord(text);
    // A quote inside the text closes the record on reading, so only "cut " comes back and the rest
    // of the line is dropped.
    writer.WriteRecord("cut \"here\" please");
    EXPECT_TRUE(writer.bytes().startsWith("\"plain\"\r\n\"a, b\"\r\n"));
    EXPECT_EQ(readAll(writer.bytes()), texts + QList<QByteArray>{"cut "});
}

TEST(RecordReader, StopsOnJunkWithoutHangingOrLosingBytes)
{
    QByteArray junk(1 << 20, Qt::Uninitialized);
    // The fixed seed gives the same junk on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char& c : junk)
        c = static_cast<char>(random.bounded(256));
    const QByteArray commas(1 << 20, ',');
    const QByteArray longLine(100 * 1024 * 1024, 'x');

    // A record uses up at least one byte, so there can be no more records than bytes.
    EXPECT_LE(readAll(junk).size(), junk.size());
    EXPECT_EQ(readAll(commas).size(), commas.size());
    const QList<QByteArray> line = readAll(longLine + "\r\n");
    // Has to stop the test on failure, because first() may not be called on an empty list.
    ASSERT_EQ(line.size(), 1);
    EXPECT_EQ(line.first().size(), longLine.size());
}

TEST(ReadWholeFile, RefusesWhatIsNotAReadableRegularFileWithinTheBound)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("qorvel.ini");
    ASSERT_TRUE(writeFile(file, "\"category=A.a\"\r\n"));
    const QString fifo = dir.filePath("pipe");
    // Opening a pipe for reading normally waits for a writer, and there is none here: a reader
    // that did not refuse it would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    EXPECT_EQ(records::readWholeFile(file), QByteArray("\"category=A.a\"\r\n"));
    // The file holds 16 bytes, 14 with the quotes and 2 for the line end, so a bound of 15 is one
    // too few.
    EXPECT_EQ(records::readWholeFile(file, 15), std::nullopt);
    EXPECT_EQ(records::readWholeFile(dir.filePath("missing")), std::nullopt);
    EXPECT_EQ(records::readWholeFile(dir.path()), std::nullopt);
    EXPECT_EQ(records::readWholeFile(fifo), std::nullopt);
}

TEST(WriteFileAtomically, ReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("qorvel.cfg");
    // Longer than the new text, so that overwriting in place without cutting the file would leave
    // a tail behind.
    ASSERT_TRUE(writeFile(path, "old contents that are longer"));
    EXPECT_TRUE(records::writeFileAtomically(path, "new"));
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"qorvel.cfg"});
}

TEST(WriteFileAtomically, AnInterruptedWriteLeavesTheOldFileAndNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("qorvel.ini");
    ASSERT_TRUE(writeFile(path, "old"));

    // A file size limit makes the write fail part way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets
    // the write return an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again. The write of 1 MiB fails
    // after 4096 bytes.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = records::writeFileAtomically(path, QByteArray(1 << 20, 'n'));
    // Restored before the checks, so that neither they nor later tests write under the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(contents(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"qorvel.ini"});
    EXPECT_FALSE(records::writeFileAtomically(dir.filePath("no such folder/qorvel.ini"), "x"));
}

TEST(DisplayText, IsUtf8WhenValidElseWindows1252)
{
    EXPECT_EQ(records::displayText("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
    // One invalid byte sequence makes the whole text Windows-1252: \xe9 becomes é and \x80 the
    // euro sign.
    EXPECT_EQ(records::displayText("caf\xe9 \x80"), QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac"));
    // Windows-1252 assigns no character to 0x81, which comes out as the control character U+0081,
    // while 0x9f becomes Ÿ.
    EXPECT_EQ(records::displayText("\x81\x9f"), QString::fromUtf8("\xc2\x81\xc5\xb8"));
    EXPECT_EQ(records::storedText(QString::fromUtf8("caf\xc3\xa9")), "caf\xc3\xa9");
}

TEST(TrimmedSpaces, RemovesSpacesButNotTabs)
{
    // Trimming from the end stops at the tab, so the space before the tab stays too.
    EXPECT_EQ(records::trimmedSpaces("  a b \t "), "a b \t");
    EXPECT_EQ(records::trimmedSpaces("   "), "");
}
