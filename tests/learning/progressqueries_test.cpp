// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's figures for a small hand-made record, on a real SQLite file and the throwaway
// PostgreSQL.
#include "learning/progressqueries.h"
#include "learning/recordserver.h"
#include "learning/recordstore.h"
#include "learning/samplegames.h"
#include "learning/testrecord.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace
{

using learning::DateRange;
using learning::Engine;
using learning::Figures;
using learning::GroupCell;
using learning::HardPair;
using learning::PlayerGame;
using learning::ProgressQueries;
using learning::QueryError;
using learning::RecordedGame;
using learning::RecordStore;

using support::Animals;
using support::Capitals;
using support::Day;
using support::handMadeRecord;
using support::T;

// Writes the hand-made games through a RecordStore and reads them back as figures through
// ProgressQueries, both on the admin connection of one test record. Each test starts from the same
// games, once per engine. The games sit at fixed distances from T (game 1 at T, game 2 a day
// later, game 3 after 10 days, game 4 after 20), and the expected figures and ranges below are
// worked out from those times.
class ProgressQueriesTest : public testing::TestWithParam<Engine>
{
protected:
    void SetUp() override
    {
        record.setUp();
        RecordStore store(record.admin());
        for (const RecordedGame& game : handMadeRecord())
            ASSERT_EQ(store.write(game), RecordStore::Outcome::Written) << game.id;
    }

    // Must stay above queries, which is built from its connection: members are built in the order
    // declared and destroyed in reverse.
    support::TestRecord record{GetParam()};
    ProgressQueries queries{record.admin()};
};

// Unwraps a result and reports a failed query with its error number. The check does not stop the
// test, so the rows are still returned and compared. An expected empty list therefore means a
// query that succeeded and found nothing.
template <typename Row> std::vector<Row> rowsOf(const Figures<Row>& figures)
{
    EXPECT_TRUE(figures.ok()) << int(figures.error);
    return figures.rows;
}

TEST_P(ProgressQueriesTest, APlayersGamesInARange)
{
    // The last figure is the fifth divided by the fourth, pairs per turn: 2 / 4 = 0.5 for game 1,
    // 1 / 3 for game 3. Game 4 has no turns and must give 0, not a division by zero. Each game
    // keeps the title it was played under, so game 1 says Capitals where game 2 of the same
    // gameset says Capitals of Europe.
    const PlayerGame anna1{1, T, "Capitals", 4, 2, 0.5};
    const PlayerGame anna2{2, T + Day, "Capitals of Europe", 2, 1, 0.5};
    const PlayerGame anna3{3, T + 10 * Day, "Animals", 3, 1, 1.0 / 3};
    const PlayerGame anna4{4, T + 20 * Day, "Capitals of Europe", 0, 0, 0};
    const PlayerGame ben2{2, T + Day, "Capitals of Europe", 3, 1, 1.0 / 3};
    const PlayerGame ben4{4, T + 20 * Day, "Capitals of Europe", 0, 0, 0};
    // The bounds are in milliseconds and tried to the exact one. From T + Day until T + 10 * Day
    // takes in game 2 at its start and leaves out game 3 at its end; moving the end one
    // millisecond on brings game 3 in, and a start at T + 1 drops game 1. A player without a
    // profile gives an empty list, not an error.
    const struct {
        const char* player;
        DateRange range;
        std::vector<PlayerGame> games;
    } cases[] = {
        {"anna", DateRange::all(), {anna1, anna2, anna3, anna4}},
        {"ben", DateRange::all(), {ben2, ben4}},
        // From is included, until is not.
        {"anna", {T + Day, T + 10 * Day}, {anna2}},
        {"anna", {T + 1, T + 10 * Day + 1}, {anna2, anna3}},
        {"anna", {T + 21 * Day, T + 30 * Day}, {}},
        {"zoe", DateRange::all(), {}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.player) + " from " + std::to_string(entry.range.fromMs));
        const std::vector<PlayerGame> games =
            rowsOf(queries.playerGames(QString::fromLatin1(entry.player), entry.range));
        // Ends the test on a wrong count, as the loop below indexes both lists by the same number.
        ASSERT_EQ(games.size(), entry.games.size());
        for (std::size_t i = 0; i < games.size(); ++i) {
            PlayerGame expected = entry.games[i];
            // The quotient is compared with a tolerance, since thirds are not exact in floating
            // point. The computed value is then copied into the expected row, so that the
            // comparison of whole rows is exact for the other fields.
            EXPECT_NEAR(games[i].pairsPerTurn, expected.pairsPerTurn, 1e-9) << i;
            expected.pairsPerTurn = games[i].pairsPerTurn;
            EXPECT_EQ(games[i], expected) << i;
        }
    }
}

TEST_P(ProgressQueriesTest, ThePlayersAndGamesetsOfARange)
{
    using learning::GamesetEntry;
    using learning::PlayerEntry;
    EXPECT_EQ(rowsOf(queries.players(DateRange::all())),
              (std::vector<PlayerEntry>{{"anna", "Anna", 4}, {"ben", "Ben", 2}}));
    // Only game 3, on day 10, lies between day 5 and day 15. Ben did not play in it, so he is left
    // out rather than listed with a count of 0.
    EXPECT_EQ(rowsOf(queries.players({T + 5 * Day, T + 15 * Day})),
              (std::vector<PlayerEntry>{{"anna", "Anna", 1}}));
    // A gameset goes by its latest title, also where the range holds only older games.
    EXPECT_EQ(rowsOf(queries.gamesets(DateRange::all())),
              (std::vector<GamesetEntry>{{"animals", "Animals", 1},
                                         {"capitals", "Capitals of Europe", 3}}));
    // Only game 1 falls in this range, as game 2 starts exactly at the excluded end. Its own title
    // is Capitals, yet the later one is expected.
    EXPECT_EQ(rowsOf(queries.gamesets({T, T + Day})),
              (std::vector<GamesetEntry>{{"capitals", "Capitals of Europe", 1}}));
}

TEST_P(ProgressQueriesTest, AGamesetsHardestPairsAreThoseMissedMost)
{
    // Both capitals pairs share the first count, 3, so the second, 2 against 1, puts Capitals[1]
    // on top, and a limit of 1 cuts the list after it. The first day holds game 1 alone, which
    // leaves one pair with counts of 1. Animals were first played on day 10, so that day gives
    // them no rows, just as an unknown gameset gives none.
    const struct {
        const char* gameset;
        DateRange range;
        int limit;
        std::vector<HardPair> pairs;
    } cases[] = {
        {"capitals", DateRange::all(), 10, {{Capitals[1], 3, 2}, {Capitals[2], 3, 1}}},
        {"capitals", DateRange::all(), 1, {{Capitals[1], 3, 2}}},
        {"capitals", {T, T + Day}, 10, {{Capitals[1], 1, 1}}},
        {"animals", DateRange::all(), 10, {{Animals[1], 1, 1}}},
        {"animals", {T, T + Day}, 10, {}},
        {"birds", DateRange::all(), 10, {}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.gameset) + " limit " + std::to_string(entry.limit));
        EXPECT_EQ(rowsOf(queries.hardestPairs(QString::fromLatin1(entry.gameset), entry.range,
                                              entry.limit)),
                  entry.pairs);
    }
}

TEST_P(ProgressQueriesTest, AGroupsPlayersByGamesets)
{
    // Anna is added twice: the repeat must succeed and must not double her rows or counts in the
    // table below. The spaces around the name are dropped, as the group is found later as "Class
    // 3B".
    for (const char* player : {"anna", "ben", "anna"})
        ASSERT_EQ(queries.addToGroup(QStringLiteral(" Class 3B "), QString::fromLatin1(player)),
                  QueryError::None);
    ASSERT_EQ(queries.addToGroup(QStringLiteral("Solo"), QStringLiteral("ben")), QueryError::None);
    // Only players with a profile, and only named groups.
    ASSERT_EQ(queries.addToGroup(QStringLiteral("Solo"), QStringLiteral("zoe")), QueryError::None);
    // Nothing is left of this name once its spaces are trimmed, and a group without a name is an
    // error. An unknown player, as in the line before, is not.
    EXPECT_EQ(queries.addToGroup(QStringLiteral("  "), QStringLiteral("anna")), QueryError::Failed);
    EXPECT_EQ(rowsOf(queries.groups()), (std::vector<QString>{"Class 3B", "Solo"}));

    // One row per player and gameset played. The last number adds up the pairs found in the range:
    // for Anna's capitals 2 + 1 + 0 = 3 over games 1, 2 and 4, for Ben's 1 + 0 = 1 over games 2
    // and 4.
    EXPECT_EQ(rowsOf(queries.groupTable(QStringLiteral("Class 3B"), DateRange::all())),
              (std::vector<GroupCell>{{"anna", "Anna", "animals", "Animals", 1, 2, 1},
                                      {"anna", "Anna", "capitals", "Capitals of Europe", 3, 3, 3},
                                      {"ben", "Ben", "capitals", "Capitals of Europe", 2, 3, 1}}));
    // Only game 4 lies in this range. It had no turns, so Ben has one game and 0 pairs, while the
    // number between them stays at 3 as in the full range.
    EXPECT_EQ(rowsOf(queries.groupTable(QStringLiteral("Solo"), {T + 15 * Day, T + 30 * Day})),
              (std::vector<GroupCell>{{"ben", "Ben", "capitals", "Capitals of Europe", 1, 3, 0}}));

    ASSERT_EQ(queries.removeFromGroup(QStringLiteral("Solo"), QStringLiteral("ben")),
              QueryError::None);
    // Ben was the last member of Solo, and the group goes with him: it is no longer listed, and
    // asking for its table gives no rows rather than an error.
    EXPECT_EQ(rowsOf(queries.groups()), (std::vector<QString>{"Class 3B"}));
    EXPECT_EQ(rowsOf(queries.groupTable(QStringLiteral("Solo"), DateRange::all())),
              std::vector<GroupCell>{});
}

// A record made before groups existed gets their table and keeps its games.
TEST_P(ProgressQueriesTest, TheMigrationToGroupsKeepsEveryGame)
{
    // Takes the record back to version 1. The tables and the version rows go together, so that the
    // recorded version agrees with the tables that exist when the migration starts.
    ASSERT_TRUE(record.run({QStringLiteral("DROP TABLE pair_boxes"),
                            QStringLiteral("DROP TABLE practice_games"),
                            QStringLiteral("DROP TABLE player_groups"),
                            QStringLiteral("DELETE FROM schema_version WHERE version >= 2")}));
    ASSERT_TRUE(learning::migrateSchema(record.admin()));
    // The migration must run through every later version in one call, not stop after the groups.
    EXPECT_EQ(learning::schemaVersion(record.admin()), learning::SchemaVersion);
    RecordStore store(record.admin());
    for (const RecordedGame& game : handMadeRecord())
        EXPECT_EQ(store.read(game.id), game) << game.id;
    // Uses the new table, through the same queries object that was built before the migration.
    EXPECT_EQ(queries.addToGroup(QStringLiteral("Class 3B"), QStringLiteral("anna")),
              QueryError::None);
    EXPECT_EQ(rowsOf(queries.groups()), (std::vector<QString>{"Class 3B"}));
}

TEST_P(ProgressQueriesTest, HostileNamesAreValues)
{
    // Pasted into the text of a query, the quote would end the string and the rest would be true
    // for every row. As a bound value it is just a name that no player or gameset has.
    const QString hostile = QStringLiteral("x' OR '1'='1");
    EXPECT_EQ(rowsOf(queries.playerGames(hostile, DateRange::all())), std::vector<PlayerGame>{});
    EXPECT_EQ(rowsOf(queries.hardestPairs(hostile, DateRange::all(), 10)), std::vector<HardPair>{});
    ASSERT_EQ(queries.addToGroup(hostile, QStringLiteral("anna")), QueryError::None);
    EXPECT_EQ(rowsOf(queries.groups()), std::vector<QString>{hostile});
    // The name also serves as a group's name, stored and found unchanged. The two rows are Anna's,
    // one for animals and one for capitals.
    EXPECT_EQ(rowsOf(queries.groupTable(hostile, DateRange::all())).size(), 2u);
}

// The engine's name becomes the end of each test's name, so a failure shows which database it came
// from.
INSTANTIATE_TEST_SUITE_P(BothEngines, ProgressQueriesTest,
                         testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) { return support::engineName(info.param); });

// On a school's server only the teacher's role reads the figures; a player's role is told so,
// never shown an empty record.
TEST(ProgressQueriesRoles, APlayersRoleIsRefusedAndTheTeachersReads)
{
    // Roles exist on a server only, so this test does not run on SQLite.
    support::TestRecord record(Engine::PostgreSQL);
    record.setUp();
    // With one game in the record, an empty list shown to the player's role would be wrong, and
    // the counts of 1 expected for the teacher have something to count.
    ASSERT_EQ(RecordStore(record.admin()).write(handMadeRecord().front()),
              RecordStore::Outcome::Written);
    record.addSchoolRoles(QStringLiteral("player-pw"), QStringLiteral("teacher-pw"));
    // Ties a service name to a role and its password; connectToService() below is given nothing
    // but that name.
    record.nameService(QStringLiteral("player"), record.roleName(QStringLiteral("twindle_player")),
                       QStringLiteral("player-pw"));
    record.nameService(QStringLiteral("teacher"),
                       record.roleName(QStringLiteral("twindle_teacher")),
                       QStringLiteral("teacher-pw"));

    auto player = learning::connectToService(QStringLiteral("player"));
    ASSERT_TRUE(player);
    ProgressQueries refused(player->database());
    // The refusal can be asked for by itself, and each call after it must report it too instead of
    // returning rows without an error.
    EXPECT_EQ(refused.access(), QueryError::NotAllowed);
    EXPECT_EQ(refused.players(DateRange::all()).error, QueryError::NotAllowed);
    EXPECT_EQ(refused.playerGames(QStringLiteral("anna"), DateRange::all()).error,
              QueryError::NotAllowed);
    EXPECT_EQ(refused.hardestPairs(QStringLiteral("capitals"), DateRange::all(), 10).error,
              QueryError::NotAllowed);
    EXPECT_EQ(refused.groups().error, QueryError::NotAllowed);
    // Changing a group is refused in the same way as reading.
    EXPECT_EQ(refused.addToGroup(QStringLiteral("Class 3B"), QStringLiteral("anna")),
              QueryError::NotAllowed);

    auto teacher = learning::connectToService(QStringLiteral("teacher"));
    ASSERT_TRUE(teacher);
    ProgressQueries allowed(teacher->database());
    EXPECT_EQ(allowed.access(), QueryError::None);
    EXPECT_EQ(rowsOf(allowed.playerGames(QStringLiteral("anna"), DateRange::all())).size(), 1u);
    EXPECT_EQ(allowed.addToGroup(QStringLiteral("Class 3B"), QStringLiteral("anna")),
              QueryError::None);
    // One game of one gameset makes a single row for Anna.
    EXPECT_EQ(rowsOf(allowed.groupTable(QStringLiteral("Class 3B"), DateRange::all())).size(), 1u);
    EXPECT_EQ(allowed.removeFromGroup(QStringLiteral("Class 3B"), QStringLiteral("anna")),
              QueryError::None);
}

TEST(DateRange, DaysWeeksAndMonthsAreWholeLocalDays)
{
    const auto day = [](int y, int m, int d) { return QDate(y, m, d); };
    // Both sides are ranges, so a case checks that two ways of naming the same days agree. Days
    // given in the wrong order are swapped. 10 January 2027 is a Sunday: it closes the week of the
    // 4th when weeks start on Monday and opens the week up to the 16th when they start on Sunday.
    // February 2028 has 29 days.
    const struct {
        DateRange range;
        DateRange expected;
    } cases[] = {
        {DateRange::days(day(2027, 1, 6), day(2027, 1, 4)),
         DateRange::days(day(2027, 1, 4), day(2027, 1, 6))},
        {DateRange::weekOf(day(2027, 1, 6), Qt::Monday),
         DateRange::days(day(2027, 1, 4), day(2027, 1, 10))},
        {DateRange::weekOf(day(2027, 1, 10), Qt::Monday),
         DateRange::days(day(2027, 1, 4), day(2027, 1, 10))},
        {DateRange::weekOf(day(2027, 1, 10), Qt::Sunday),
         DateRange::days(day(2027, 1, 10), day(2027, 1, 16))},
        {DateRange::weekOf(day(2027, 1, 9), Qt::Sunday),
         DateRange::days(day(2027, 1, 3), day(2027, 1, 9))},
        {DateRange::monthOf(day(2028, 2, 14)), DateRange::days(day(2028, 2, 1), day(2028, 2, 29))},
        {DateRange::monthOf(day(2027, 12, 31)),
         DateRange::days(day(2027, 12, 1), day(2027, 12, 31))},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(entry.range, entry.expected) << entry.range.fromMs << ".." << entry.range.untilMs;
    }
    // The cases above compare ranges with each other; this one pins a range to real times. The
    // last day named is included, so the end is the start of the day after it. Taking that from
    // the calendar, not by adding 24 hours, holds also on days when the clocks change.
    const DateRange one = DateRange::days(day(2027, 1, 4), day(2027, 1, 4));
    EXPECT_EQ(one.fromMs, day(2027, 1, 4).startOfDay().toMSecsSinceEpoch());
    EXPECT_EQ(one.untilMs, day(2027, 1, 5).startOfDay().toMSecsSinceEpoch());
}

} // namespace
