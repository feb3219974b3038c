// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/gamerecord.h"

#include "learning/localrecordfile.h"
#include "learning/recordstore.h"
#include "learning/samplegames.h"
#include "learning/testrecord.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using learning::GameRecord;
using learning::RecordStore;
using support::sampleGame;

constexpr int Patience = 20'000;

// The games of a machine's own file, and how many of them wait for a server.
struct FileContents {
    int games = 0;
    int waiting = 0;
};

FileContents contentsOf(const QString& folder)
{
    learning::LocalRecordFile file(folder);
    EXPECT_EQ(file.open(), learning::LocalRecordFile::Opening::Opened);
    QSqlDatabase db = file.database();
    return {support::rowsOf(db, QStringLiteral("games")),
            support::rowsOf(db, QStringLiteral("waiting"))};
}

// While the file is locked by another program, handing a game over still returns at once:
// the record waits on its own thread, and the game is written once the lock goes.
TEST(GameRecord, AGameHandedOverIsWrittenOnTheRecordsOwnThread)
{
    QTemporaryDir folder;
    contentsOf(folder.path());
    learning::RecordConnection other(QStringLiteral("QSQLITE"));
    other.database().setDatabaseName(folder.filePath(learning::LocalRecordFile::FileName));
    ASSERT_TRUE(other.database().open());
    QSqlQuery lock(other.database());
    ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
    {
        GameRecord record({folder.path(), {}});
        QSignalSpy settled(&record, &GameRecord::settled);
        record.start();
        record.record(sampleGame(1));
        record.record(sampleGame(2));
        EXPECT_EQ(settled.count(), 0);
        ASSERT_TRUE(lock.exec("COMMIT"));
    }
    EXPECT_EQ(contentsOf(folder.path()).games, 2);
}

TEST(GameRecord, TheNamesKnownArriveOnTheScreensThread)
{
    QTemporaryDir folder;
    {
        GameRecord record({folder.path(), {}});
        record.record(sampleGame(1));
    }
    GameRecord record({folder.path(), {}});
    QSignalSpy changed(&record, &GameRecord::namesChanged);
    record.start();
    ASSERT_TRUE(changed.wait(Patience));
    EXPECT_EQ(record.knownNames(), QStringList{QStringLiteral("Anna")});
}

// The server goes down while it writes a game: the game waits in the file, and is sent whole
// at the next start.
TEST(GameRecord, AServerStoppedDuringAWriteLosesNothing)
{
    support::TestRecord server(learning::Engine::PostgreSQL);
    server.setUp();
    server.addSchoolRoles(QStringLiteral("pw-player"), QStringLiteral("pw-teacher"));
    const QString player = server.roleName(QStringLiteral("twindle_player"));
    server.nameService(QStringLiteral("twindle"), player, QStringLiteral("pw-player"));
    QTemporaryDir machine;
    {
        GameRecord record({machine.path(), QStringLiteral("twindle")});
        QSignalSpy settled(&record, &GameRecord::settled);
        record.start();
        ASSERT_TRUE(settled.wait(Patience));

        ASSERT_TRUE(server.admin().transaction());
        ASSERT_TRUE(server.run({"LOCK TABLE turns IN ACCESS EXCLUSIVE MODE"}));
        record.record(sampleGame(51));
        QSqlQuery blocked(server.admin());
        const auto writerWaits = [&] {
            blocked.prepare("SELECT pid FROM pg_stat_activity WHERE usename = ?"
                            " AND wait_event_type = 'Lock'");
            blocked.addBindValue(player);
            return blocked.exec() && blocked.next();
        };
        ASSERT_TRUE(QTest::qWaitFor(writerWaits, Patience));
        QSqlQuery stop(server.admin());
        stop.prepare("SELECT pg_terminate_backend(?)");
        stop.addBindValue(blocked.value(0));
        ASSERT_TRUE(stop.exec());
        ASSERT_TRUE(server.admin().rollback());
        ASSERT_TRUE(settled.wait(Patience));
    }
    EXPECT_EQ(support::rowsOf(server.admin(), QStringLiteral("games")), 0);
    EXPECT_EQ(contentsOf(machine.path()).waiting, 1);

    GameRecord record({machine.path(), QStringLiteral("twindle")});
    QSignalSpy settled(&record, &GameRecord::settled);
    record.start();
    ASSERT_TRUE(settled.wait(Patience));
    EXPECT_EQ(RecordStore(server.admin()).read(51), sampleGame(51));
    EXPECT_EQ(contentsOf(machine.path()).games, 0);
}

// The practice deal's history is read behind the games handed over before it, on the record's
// own thread; a record that cannot be read says so.
TEST(GameRecord, ThePracticeHistoryIsReadBehindTheGamesHandedOver)
{
    QTemporaryDir folder;
    GameRecord record({folder.path(), {}});
    learning::RecordedGame game = sampleGame(1);
    game.turns[2].matched = false; // Anna misses pair 1 whose partner she saw
    game.turns[2].second = {2, 1, 3, false};
    record.record(game);
    const auto history = record.practiceHistory({learning::profileKey("Anna"), "nobody"},
                                                game.gamesetDir);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 2u);
    EXPECT_EQ(history->at(0).due, std::vector<std::int64_t>{learning::pairId(game.pairs[0])});
    EXPECT_EQ(history->at(0).dealt.size(), 3u);
    EXPECT_TRUE(history->at(1).due.empty());
    EXPECT_TRUE(history->at(1).dealt.empty());

    QTemporaryDir refused;
    ASSERT_TRUE(QDir(refused.path()).mkdir(learning::LocalRecordFile::FileName));
    GameRecord unreadable({refused.path(), {}});
    EXPECT_EQ(unreadable.practiceHistory({learning::profileKey("Anna")}, game.gamesetDir),
              std::nullopt);
}

} // namespace
