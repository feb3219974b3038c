// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/localrecordfile.h"
#include "learning/recordstore.h"
#include "learning/samplegames.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

using learning::LocalRecordFile;
using Opening = LocalRecordFile::Opening;

// The clock handed to open(), fixed so that the dated name of a file put aside is known
// beforehand: 14:30:05 on 4 January 2027 ends the name in 2027-01-04-143005.
const QDateTime Now(QDate(2027, 1, 4), QTime(14, 30, 5));

// A file that cannot be opened gives the same empty array as a file without content.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed assertion here leaves this helper alone; the calling test runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class LocalRecordFileTest : public testing::Test
{
protected:
    QString recordPath() const { return folder.filePath(QLatin1String(LocalRecordFile::FileName)); }

    // A record of a few games, closed, as the bytes of its one file.
    QByteArray recordOfGames()
    {
        {
            // The inner scope closes the record before its bytes are read. SQLite folds the
            // write-ahead log into the main file when the last connection closes, so that one file
            // then holds all the games.
            LocalRecordFile file(folder.path());
            EXPECT_EQ(file.open(Now), Opening::Opened);
            learning::RecordStore store(file.database());
            // Forty games also give the file its size: the corrupt case below overwrites bytes up
            // to offset 16395 and needs a record longer than that.
            for (std::int64_t id = 1; id <= 40; ++id)
                EXPECT_EQ(store.write(support::sampleGame(id)), learning::RecordStore::Outcome::Written);
        }
        EXPECT_FALSE(QFile::exists(recordPath() + "-wal")) << "a closed record leaves no log";
        return bytesOf(recordPath());
    }

    // Stands in for the program folder; each test gets a new one, deleted with the fixture.
    QTemporaryDir folder;
};

TEST_F(LocalRecordFileTest, ANewRecordIsMadeInWalMode)
{
    LocalRecordFile file(folder.path());
    ASSERT_EQ(file.open(Now), Opening::Opened);
    QSqlQuery query(file.database());
    ASSERT_TRUE(query.exec("PRAGMA journal_mode") && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("wal"));
    QSqlDatabase db = file.database();
    EXPECT_EQ(support::rowsOf(db, QStringLiteral("games")), 0);
}

TEST_F(LocalRecordFileTest, GamesOutliveTheProgram)
{
    recordOfGames();
    LocalRecordFile file(folder.path());
    ASSERT_EQ(file.open(Now), Opening::Opened);
    learning::RecordStore store(file.database());
    EXPECT_EQ(store.read(40), support::sampleGame(40));
}

// A file that holds no record, or only part of one, is moved aside byte for byte under a dated
// name and a new record is started.
TEST_F(LocalRecordFileTest, ABrokenFileIsMovedAsideWholeAndANewOneMade)
{
    const QByteArray good = recordOfGames();
    QByteArray corrupt = good;
    // SQLite counts pages from 1, so with pages of 4096 bytes the offsets 4096, 8192, 12288 and
    // 16384 start pages 2 to 5. Page 1 with the file header stays whole, so the damage does not
    // show in the header.
    for (qsizetype page = 1; page < 5; ++page) {
        for (qsizetype i = 0; i < 12; ++i)
            corrupt[page * 4096 + i] = char(0xa5); // the b-tree headers of pages 2 to 5
    }
    // The cases fail at different depths: no SQLite header at all, a whole header over missing
    // pages, 60 bytes of a header that takes 100, and a full-length file with damaged pages.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"not a database", QByteArray("\"title:Capitals\"\r\n\"T France\"\r\n").repeated(200)},
        {"truncated", good.left(good.size() / 2)},
        {"truncated in its header", good.left(60)},
        {"corrupt", corrupt},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        // An emptied folder keeps the cases apart: a file put aside by the case before would
        // already hold the dated name expected here.
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        writeBytes(recordPath(), broken.bytes);

        LocalRecordFile file(folder.path());
        ASSERT_EQ(file.open(Now), Opening::Replaced);
        EXPECT_EQ(file.putAsideAs(), QStringLiteral("twindle-records.sqlite.broken-2027-01-04-143005"));
        EXPECT_EQ(bytesOf(folder.filePath(file.putAsideAs())), broken.bytes);
        // Replaced also means that the new record is open and takes games at once.
        learning::RecordStore store(file.database());
        EXPECT_EQ(store.write(support::sampleGame()), learning::RecordStore::Outcome::Written);
    }
}

TEST_F(LocalRecordFileTest, ASecondBrokenFileOfTheSameSecondGetsANameOfItsOwn)
{
    for (const char* expected : {"twindle-records.sqlite.broken-2027-01-04-143005",
                                 "twindle-records.sqlite.broken-2027-01-04-143005-2"}) {
        // In the second pass this overwrites the new record made in the first. The clock has not
        // moved and the first dated name is taken, so the name gains "-2".
        writeBytes(recordPath(), "not a record at all, just some text of a file........");
        // A log from the first pass must not be left beside the text that replaces its record.
        QFile::remove(recordPath() + "-wal");
        LocalRecordFile file(folder.path());
        ASSERT_EQ(file.open(Now), Opening::Replaced);
        EXPECT_EQ(file.putAsideAs(), QString::fromLatin1(expected));
    }
}

// What is not a plain file of the program folder is neither opened nor moved.
TEST_F(LocalRecordFileTest, AnEntryThatIsNoPlainFileIsRefusedAndLeftAlone)
{
    QTemporaryDir elsewhere;
    // An empty file is a valid empty database to SQLite, so following the link would succeed and
    // fill it; the last check of the test would then find bytes in it.
    writeBytes(elsewhere.filePath("outside.sqlite"), {});
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"FIFO", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0); }},
        {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
        {"link to a device", [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/null", path)); }},
        {"link out of the program folder",
         [&](const QString& path) { ASSERT_TRUE(QFile::link(elsewhere.filePath("outside.sqlite"), path)); }},
        {"link to nowhere",
         [&](const QString& path) { ASSERT_TRUE(QFile::link(elsewhere.filePath("missing"), path)); }},
        {"FIFO as its log", [](const QString& path) {
             // Here the record itself does not exist; the entry beside it is enough for a refusal.
             ASSERT_EQ(::mkfifo(QFile::encodeName(path + "-wal"), 0600), 0);
         }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        entry.make(recordPath());
        // QDir::System is needed to list FIFOs and links that lead nowhere; without it those
        // entries could vanish unnoticed.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System);

        LocalRecordFile file(folder.path());
        EXPECT_EQ(file.open(Now), Opening::Refused);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System), before);
    }
    EXPECT_EQ(bytesOf(elsewhere.filePath("outside.sqlite")), QByteArray());
}

TEST_F(LocalRecordFileTest, AnUnreadableFileIsRefused)
{
    // Permission bits do not stop root from reading, so the refusal could not be provoked.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    recordOfGames();
    ASSERT_TRUE(QFile::setPermissions(recordPath(), QFile::WriteOwner));
    LocalRecordFile file(folder.path());
    // Refused, not Replaced: a file that cannot be read is not taken for a broken one.
    EXPECT_EQ(file.open(Now), Opening::Refused);
}

TEST_F(LocalRecordFileTest, ALinkToARecordInTheProgramFolderIsFollowed)
{
    recordOfGames();
    ASSERT_TRUE(QFile::rename(recordPath(), folder.filePath("kept.sqlite")));
    ASSERT_TRUE(QFile::link(folder.filePath("kept.sqlite"), recordPath()));
    LocalRecordFile file(folder.path());
    ASSERT_EQ(file.open(Now), Opening::Opened);
    // Reading game 7 back shows that the linked record was opened and no new one started in its
    // place.
    EXPECT_EQ(learning::RecordStore(file.database()).read(7), support::sampleGame(7));
}

} // namespace
