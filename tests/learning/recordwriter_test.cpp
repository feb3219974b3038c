// SPDX-License-Identifier: GPL-3.0-or-later
// Games kept in the machine's own file and sent on to a school's server: the server's faults
// against the throwaway PostgreSQL, and the local file's.
#include "learning/recordwriter.h"

#include "learning/localrecordfile.h"
#include "learning/recordserver.h"
#include "learning/recordstore.h"
#include "learning/samplegames.h"
#include "learning/testrecord.h"
#include "support/capturedlog.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/mount.h>
#include <unistd.h>

namespace
{

using learning::Engine;
using learning::RecordNotice;
using learning::RecordStore;
using learning::RecordWriter;
using support::rowsOf;
using support::sampleGame;

// Checks RecordWriter from outside, with and without a server. Tests with a server give the writer
// a folder and a service name that leads to a PostgreSQL login, then compare what arrived there,
// seen over the admin connection, with what waits in the folder's file. A game the server does not
// take is kept in the file and sent by sendWaiting() or the next start(). Tests without a server
// leave the name empty; three of them spoil the file or its disk before start() and count the
// notices. Spies are attached before start(), so signals sent from within it are seen too.
constexpr char PlayerPassword[] = "player-secret-7Qx";
constexpr char Service[] = "twindle";

// The ids of the server's games in the order they arrived.
std::vector<std::int64_t> arrived(QSqlDatabase& db)
{
    QSqlQuery query(db);
    // xmin is the transaction that inserted the row, so this orders games by arrival as long as
    // each came in its own transaction. Its type has neither an order nor a direct cast to bigint,
    // hence the step through text.
    EXPECT_TRUE(query.exec("SELECT id FROM games ORDER BY xmin::text::bigint"));
    std::vector<std::int64_t> ids;
    while (query.next())
        ids.push_back(query.value(0).toLongLong());
    return ids;
}

// The writer signs in as the player role through the named service, while the tests look at the
// same database over server.admin(), so a check still works when the player's way in is broken.
class ServerRecordTest : public testing::Test
{
protected:
    void SetUp() override
    {
        server.setUp();
        server.addSchoolRoles(QString::fromLatin1(PlayerPassword), QStringLiteral("teacher-secret"));
        server.nameService(QString::fromLatin1(Service), player(), QString::fromLatin1(PlayerPassword));
    }

    QString player() const { return server.roleName(QStringLiteral("twindle_player")); }

    RecordWriter::Setup setup() const { return {machine.path(), QString::fromLatin1(Service)}; }

    // The record's log holds neither the password nor a connection string.
    void expectNoSecretIn(const support::CapturedLog& log)
    {
        for (const QString& message : log.messages()) {
            EXPECT_FALSE(message.contains(QLatin1String(PlayerPassword))) << message.toStdString();
            // This search does not rest on one password, so it also finds a connection string that
            // carries another, as in the wrong password case.
            EXPECT_FALSE(message.contains(QLatin1String("password="), Qt::CaseInsensitive))
                << message.toStdString();
        }
    }

    support::TestRecord server{Engine::PostgreSQL};
    QTemporaryDir machine;
};

TEST_F(ServerRecordTest, GamesGoToTheServerAndNotIntoTheFile)
{
    RecordWriter writer(setup());
    writer.start();
    writer.record(sampleGame(11));
    writer.record(sampleGame(12));
    EXPECT_EQ(arrived(server.admin()), (std::vector<std::int64_t>{11, 12}));
    EXPECT_EQ(RecordStore(server.admin()).read(12), sampleGame(12));
    EXPECT_EQ(writer.waitingCount(), 0);
    // Looking into the file itself says more than waitingCount(): a game that was copied there
    // without being marked for sending would show up in this count.
    learning::LocalRecordFile file(machine.path());
    ASSERT_EQ(file.open(), learning::LocalRecordFile::Opening::Opened);
    QSqlDatabase local = file.database();
    EXPECT_EQ(rowsOf(local, QStringLiteral("games")), 0);
}

// Whatever keeps the server from taking a game, the player sees nothing: the games wait in the
// machine's file and reach the server, in their order, once it takes them again.
TEST_F(ServerRecordTest, WhatTheServerCannotTakeWaitsAndIsSentInOrderLater)
{
    const QString table = QStringLiteral("turns");
    // Each mend undoes its breakIt, since the faults share one server. The last two hit turns
    // alone: the login works and the other tables are there, so zero games on the server means
    // that no half-written game stayed. The table is renamed rather than dropped so that it can
    // come back.
    const struct {
        const char* name;
        std::function<void()> breakIt;
        std::function<void()> mend;
    } faults[] = {
        {"stopped before", [&] { server.nameDeadService(QString::fromLatin1(Service)); },
         [&] { server.nameService(QString::fromLatin1(Service), player(), QString::fromLatin1(PlayerPassword)); }},
        {"refused login", [&] { server.run({"ALTER ROLE " + player() + " NOLOGIN"}); },
         [&] { server.run({"ALTER ROLE " + player() + " LOGIN"}); }},
        {"wrong password",
         [&] { server.nameService(QString::fromLatin1(Service), player(), QStringLiteral("not-it")); },
         [&] { server.nameService(QString::fromLatin1(Service), player(), QString::fromLatin1(PlayerPassword)); }},
        {"read-only role", [&] { server.run({"REVOKE INSERT ON turns FROM " + player()}); },
         [&] { server.run({"GRANT INSERT ON turns TO " + player()}); }},
        {"dropped table", [&] { server.run({"ALTER TABLE turns RENAME TO turns_gone"}); },
         [&] { server.run({"ALTER TABLE turns_gone RENAME TO turns"}); }},
    };
    std::int64_t id = 100;
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        support::CapturedLog log;
        fault.breakIt();
        RecordWriter writer(setup());
        QSignalSpy notices(&writer, &RecordWriter::notice);
        writer.start();
        const std::int64_t first = ++id;
        const std::int64_t second = ++id;
        writer.record(sampleGame(first));
        writer.record(sampleGame(second));
        EXPECT_EQ(rowsOf(server.admin(), QStringLiteral("games")), 0);
        EXPECT_EQ(writer.waitingCount(), 2);
        EXPECT_EQ(notices.count(), 0);

        fault.mend();
        writer.sendWaiting();
        EXPECT_EQ(arrived(server.admin()), (std::vector<std::int64_t>{first, second}));
        EXPECT_EQ(RecordStore(server.admin()).read(second), sampleGame(second));
        EXPECT_EQ(rowsOf(server.admin(), table), 10);
        EXPECT_EQ(writer.waitingCount(), 0);
        expectNoSecretIn(log);
        // The next fault starts by expecting no games and ends by expecting just its own two. Rows
        // that carry a game_id go before the games they belong to.
        server.run({"DELETE FROM turns", "DELETE FROM game_pairs", "DELETE FROM seats",
                    "DELETE FROM games"});
    }
}

// The games kept while the server was away go at the next start.
TEST_F(ServerRecordTest, WaitingGamesAreSentAtTheNextStart)
{
    server.nameDeadService(QString::fromLatin1(Service));
    {
        // The inner block ends this writer, so the second one can know of the games only from the
        // file.
        RecordWriter writer(setup());
        writer.start();
        writer.record(sampleGame(21));
        writer.record(sampleGame(22));
    }
    server.nameService(QString::fromLatin1(Service), player(), QString::fromLatin1(PlayerPassword));
    RecordWriter writer(setup());
    writer.start();
    EXPECT_EQ(arrived(server.admin()), (std::vector<std::int64_t>{21, 22}));
    EXPECT_EQ(writer.waitingCount(), 0);
}

// A game the server took whose removal from the file did not happen (the program was killed
// in between) is sent again; the server keeps it once.
TEST_F(ServerRecordTest, ASecondSendOfAGameIsHarmless)
{
    {
        // Makes the state after such a kill by hand: game 31 waits in the file, and below it is
        // also written to the server. The block ends the file object before the writer starts.
        learning::LocalRecordFile file(machine.path());
        ASSERT_EQ(file.open(), learning::LocalRecordFile::Opening::Opened);
        ASSERT_EQ(RecordStore(file.database()).write(sampleGame(31), RecordStore::Send::Later),
                  RecordStore::Outcome::Written);
    }
    ASSERT_EQ(RecordStore(server.admin()).write(sampleGame(31)), RecordStore::Outcome::Written);
    RecordWriter writer(setup());
    writer.start();
    EXPECT_EQ(arrived(server.admin()), std::vector<std::int64_t>{31});
    EXPECT_EQ(rowsOf(server.admin(), QStringLiteral("turns")), 5);
    EXPECT_EQ(writer.waitingCount(), 0);
}

// The player's role reads the profiles' names, and the names waiting here count too.
TEST_F(ServerRecordTest, TheNamesKnownAreTheServersAndTheFilesOwn)
{
    learning::RecordedGame onServer = sampleGame(41);
    onServer.seats[0].name = QStringLiteral("Zoë");
    ASSERT_EQ(RecordStore(server.admin()).write(onServer), RecordStore::Outcome::Written);
    learning::RecordedGame waiting = sampleGame(42);
    waiting.seats[0].name = QStringLiteral("ben");
    server.nameDeadService(QString::fromLatin1(Service));
    {
        RecordWriter writer(setup());
        QSignalSpy names(&writer, &RecordWriter::namesKnown);
        writer.start();
        writer.record(waiting);
        EXPECT_EQ(names.last().at(0).toStringList(), QStringList{QStringLiteral("ben")});
    }
    server.nameService(QString::fromLatin1(Service), player(), QString::fromLatin1(PlayerPassword));
    RecordWriter writer(setup());
    QSignalSpy names(&writer, &RecordWriter::namesKnown);
    writer.start();
    // start() sends game 42 as well, so ben may be known from both the file and the server, yet is
    // listed once.
    EXPECT_EQ(names.last().at(0).toStringList(), QStringList({"ben", "Zoë"}));
}

TEST_F(ServerRecordTest, APlayersRoleCannotSetUpTheRecord)
{
    auto connection = learning::connectToService(QString::fromLatin1(Service));
    ASSERT_TRUE(connection);
    // The login above succeeded, so the refusal is about the role's rights and not about reaching
    // the server.
    EXPECT_EQ(learning::setUpSchema(connection->database()), learning::Setup::NotAllowed);
}

class LocalRecordTest : public testing::Test
{
protected:
    // The empty service name stands for no server.
    RecordWriter::Setup setup() const { return {machine.path(), {}}; }
    QString recordPath() const { return machine.filePath(learning::LocalRecordFile::FileName); }

    QTemporaryDir machine;
};

TEST_F(LocalRecordTest, WithNoServerTheFileIsTheRecord)
{
    RecordWriter writer(setup());
    QSignalSpy names(&writer, &RecordWriter::namesKnown);
    writer.start();
    writer.record(sampleGame(1));
    EXPECT_EQ(writer.waitingCount(), 0);
    EXPECT_EQ(names.last().at(0).toStringList(), QStringList{QStringLiteral("Anna")});
    learning::LocalRecordFile file(machine.path());
    ASSERT_EQ(file.open(), learning::LocalRecordFile::Opening::Opened);
    EXPECT_EQ(RecordStore(file.database()).read(1), sampleGame(1));
}

TEST_F(LocalRecordTest, ABrokenFileIsSaidOnceWithTheNameItWasMovedTo)
{
    QFile broken(recordPath());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // 25 bytes repeated to 2500, well past SQLite's 100-byte header, so the file is wrong in
    // content and not merely short.
    broken.write(QByteArray("no record here, only text").repeated(100));
    broken.close();
    RecordWriter writer(setup());
    QSignalSpy notices(&writer, &RecordWriter::notice);
    writer.start();
    writer.record(sampleGame(1));
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).value<RecordNotice>(), RecordNotice::FileReplaced);
    EXPECT_TRUE(notices.at(0).at(1).toString().startsWith("twindle-records.sqlite.broken-"));
}

TEST_F(LocalRecordTest, ARefusedFileIsSaidOnceAndTheGamesGoOn)
{
    // A directory in the file's place cannot be opened as a file even by root, which file
    // permissions would not ensure.
    ASSERT_TRUE(QDir().mkdir(recordPath()));
    RecordWriter writer(setup());
    QSignalSpy notices(&writer, &RecordWriter::notice);
    writer.start();
    writer.record(sampleGame(1));
    writer.record(sampleGame(2));
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).value<RecordNotice>(), RecordNotice::FileRefused);
    EXPECT_TRUE(QFileInfo(recordPath()).isDir());
}

TEST_F(LocalRecordTest, AFullDiskIsSaidOnceAndTheGamesGoOn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small tmpfs to fill needs root";
    const QByteArray mountPoint = QFile::encodeName(machine.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "this system refuses to mount a tmpfs";
    // Unmounts on every way out of the test from here. Declared before the writer, it is destroyed
    // after it, so the writer is gone by then; a file still open there would make the unmount fail
    // as busy.
    const std::unique_ptr<const char, void (*)(const char*)> unmount(
        mountPoint.constData(), [](const char* point) { ::umount(point); });
    RecordWriter writer(setup());
    QSignalSpy notices(&writer, &RecordWriter::notice);
    writer.start();
    // 256 KiB over 3000 games is about 87 bytes a game, for a game row, two seats, three pairs and
    // five turns, so the disk fills before the loop ends. The games after that must not bring a
    // second notice.
    for (std::int64_t id = 1; id <= 3000; ++id)
        writer.record(sampleGame(id));
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).value<RecordNotice>(), RecordNotice::DiskFull);
}

} // namespace
