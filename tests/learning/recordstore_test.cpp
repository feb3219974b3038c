// SPDX-License-Identifier: GPL-3.0-or-later
// The record's statements on both engines: a real SQLite file and the throwaway PostgreSQL.
#include "learning/recordstore.h"
#include "learning/samplegames.h"
#include "learning/schema.h"
#include "learning/testrecord.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace
{

using learning::Engine;
using learning::RecordedGame;
using learning::RecordedSeat;
using learning::RecordStore;
using support::rowsOf;
using support::sampleGame;

// Runs the tests of RecordStore and the schema twice, on SQLite and on PostgreSQL, by way of the
// engine given as test parameter. The fixture makes a record on that engine, sets it up before the
// test body and points the store at its admin connection. Tests write games through the store,
// then check them by reading them back whole or by counting rows over the same connection with
// rowsOf(). The counts hold because a test starts from a record without games.
class RecordStoreTest : public testing::TestWithParam<Engine>
{
protected:
    void SetUp() override { record.setUp(); }

    // Must stay above store: members are built in the order they are declared, and store is built
    // from record.admin(). Both exist before SetUp() runs, so the store is made before the record
    // is set up.
    support::TestRecord record{GetParam()};
    RecordStore store{record.admin()};
};

TEST_P(RecordStoreTest, AGameIsReadBackAsItWasWritten)
{
    RecordedGame game = sampleGame();
    ASSERT_EQ(store.write(game), RecordStore::Outcome::Written);
    EXPECT_EQ(store.read(game.id), game);
    EXPECT_EQ(store.read(game.id + 1), std::nullopt);
}

// Names and titles come from files and typing: whatever they hold is a value, never SQL.
TEST_P(RecordStoreTest, HostileTextsAreStoredAsRead)
{
    // The texts try quotes with a statement, control characters, 10,000 characters of two UTF-8
    // bytes, an emoji outside the 16-bit range, and marks that a placeholder or format step would
    // replace.
    const QString texts[] = {
        QStringLiteral("O'Brien\"; DROP TABLE games; --"),
        QStringLiteral("tab\tline\nfeed\r\x1b[31mred"),
        QString(10'000, QChar(u'é')),
        QStringLiteral("Ελληνικά 日本語 😀"),
        QStringLiteral("?%s%n$1 \\ '' \\0"),
    };
    std::int64_t id = 2000;
    for (const QString& text : texts) {
        RecordedGame game = sampleGame(++id);
        game.gamesetTitle = text;
        game.gamesetDir = text.left(8);
        game.seats[0].name = text;
        game.pairs[0].first.content = text;
        ASSERT_EQ(store.write(game), RecordStore::Outcome::Written) << text.left(40).toStdString();
        const std::optional<RecordedGame> back = store.read(id);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->gamesetTitle, text);
        EXPECT_EQ(back->seats[0].name, text);
        EXPECT_EQ(back->pairs[0].first.content, text);
    }
    // Ids 2001 to 2005 make five games; the count also shows that the table outlived the DROP
    // TABLE text.
    EXPECT_EQ(rowsOf(record.admin(), QStringLiteral("games")), 5);
}

// What a game need not have: no title, no hash, no turns (left before the first card).
TEST_P(RecordStoreTest, AGameOfEmptyTextsAndNoTurnsIsKept)
{
    RecordedGame game;
    game.id = 77;
    game.seats = {{RecordedSeat::Kind::Guest, QString(), RecordedSeat::Level::None, 0}};
    game.pairs = {{{"T", ""}, {"", "x"}}};
    ASSERT_EQ(store.write(game), RecordStore::Outcome::Written);
    EXPECT_EQ(store.read(77), game);
}

// PostgreSQL's text cannot hold a NUL; both engines keep the same replacement for it.
TEST_P(RecordStoreTest, ANulIsKeptAsAReplacementCharacter)
{
    RecordedGame game = sampleGame();
    game.gamesetTitle = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    ASSERT_EQ(store.write(game), RecordStore::Outcome::Written);
    EXPECT_EQ(store.read(game.id)->gamesetTitle, QStringLiteral("a\uFFFDb"));
}

TEST_P(RecordStoreTest, ASecondWriteOfAGameChangesNothing)
{
    ASSERT_EQ(store.write(sampleGame()), RecordStore::Outcome::Written);
    RecordedGame again = sampleGame();
    // Four turns instead of five, and Send::Later below, make the second write differ: an
    // overwrite would change the game read back, and an entry for sending would show in waiting().
    again.turns.pop_back();
    EXPECT_EQ(store.write(again, RecordStore::Send::Later), RecordStore::Outcome::AlreadyThere);
    EXPECT_EQ(store.read(again.id), sampleGame());
    EXPECT_EQ(rowsOf(record.admin(), QStringLiteral("turns")), 5);
    EXPECT_EQ(store.waiting(), std::vector<std::int64_t>{});
}

TEST_P(RecordStoreTest, AGameThatCannotBeWrittenWholeLeavesNothing)
{
    // Without its turns table a game cannot be written whole, so zero rows elsewhere show that
    // nothing of it stayed. Turns itself is not counted, as rowsOf() reports a missing table as a
    // test failure.
    ASSERT_TRUE(record.run({QStringLiteral("DROP TABLE turns")}));
    EXPECT_EQ(store.write(sampleGame(), RecordStore::Send::Later), RecordStore::Outcome::Failed);
    for (const char* table : {"games", "seats", "game_pairs", "profiles", "pairs", "waiting"})
        EXPECT_EQ(rowsOf(record.admin(), QString::fromLatin1(table)), 0) << table;
}

// One profile per name, however it was typed; guests and computers are no profiles.
TEST_P(RecordStoreTest, ProfilesAreNamesTrimmedAndComparedIgnoringCase)
{
    const struct {
        RecordedSeat::Kind kind;
        const char* name;
    } seats[] = {{RecordedSeat::Kind::Profile, "  Zoë "}, {RecordedSeat::Kind::Profile, "ZOË"},
                 {RecordedSeat::Kind::Profile, "ben"},    {RecordedSeat::Kind::Guest, "Player 2"},
                 {RecordedSeat::Kind::Computer, "Computer"}};
    std::int64_t id = 3000;
    for (const auto& seat : seats) {
        RecordedGame game = sampleGame(++id);
        // Seat 0 holds the sample's one profile, Anna, so replacing it leaves the name under test
        // as the game's only possible profile.
        game.seats[0] = {seat.kind, QString::fromUtf8(seat.name), RecordedSeat::Level::None, 1};
        ASSERT_EQ(store.write(game), RecordStore::Outcome::Written) << seat.name;
    }
    // The first spelling stays, without its spaces, and ZOË adds nothing. The order ignores case
    // as well: by character codes Z would come before b.
    EXPECT_EQ(store.profileNames(), QStringList({QStringLiteral("ben"), QStringLiteral("Zoë")}));
}

TEST_P(RecordStoreTest, WaitingGamesComeInTheirOrderAndGoWhenRemoved)
{
    // Neither rising nor falling, so that sorting by id in either direction would not give the
    // order expected.
    for (std::int64_t id : {900, 5, 70})
        ASSERT_EQ(store.write(sampleGame(id), RecordStore::Send::Later), RecordStore::Outcome::Written);
    ASSERT_EQ(store.write(sampleGame(8)), RecordStore::Outcome::Written);
    EXPECT_EQ(store.waiting(), (std::vector<std::int64_t>{900, 5, 70}));

    ASSERT_TRUE(store.remove(5));
    EXPECT_EQ(store.waiting(), (std::vector<std::int64_t>{900, 70}));
    for (const char* table : {"games", "seats", "game_pairs", "turns"}) {
        EXPECT_EQ(rowsOf(record.admin(), QString::fromLatin1(table), 5), 0) << table;
        EXPECT_GT(rowsOf(record.admin(), QString::fromLatin1(table), 70), 0) << table;
    }
    ASSERT_EQ(store.write(sampleGame(6), RecordStore::Send::Later), RecordStore::Outcome::Written);
    EXPECT_EQ(store.waiting(), (std::vector<std::int64_t>{900, 70, 6}));
}

TEST_P(RecordStoreTest, MigratingAgainKeepsEveryRow)
{
    ASSERT_EQ(store.write(sampleGame()), RecordStore::Outcome::Written);
    EXPECT_TRUE(learning::migrateSchema(record.admin()));
    EXPECT_EQ(learning::schemaVersion(record.admin()), learning::SchemaVersion);
    EXPECT_EQ(store.read(sampleGame().id), sampleGame());
}

// A later program's record is used as it stands: its migrations only added.
TEST_P(RecordStoreTest, ARecordOfALaterVersionIsWrittenAsItIs)
{
    // The new column may be null, so a write that leaves it out succeeds. In SQLite an INSERT
    // without a column list needs a value for every column and would fail here.
    ASSERT_TRUE(record.run({QStringLiteral("INSERT INTO schema_version VALUES (99, 0)"),
                            QStringLiteral("ALTER TABLE games ADD COLUMN later_field TEXT")}));
    EXPECT_TRUE(learning::migrateSchema(record.admin()));
    EXPECT_EQ(learning::schemaVersion(record.admin()), 99);
    ASSERT_EQ(store.write(sampleGame()), RecordStore::Outcome::Written);
    EXPECT_EQ(store.read(sampleGame().id), sampleGame());
}

INSTANTIATE_TEST_SUITE_P(BothEngines, RecordStoreTest,
                         testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) { return support::engineName(info.param); });

} // namespace
