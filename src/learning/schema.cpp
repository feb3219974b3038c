// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/schema.h"

#include "learning/learninglog.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace learning
{

namespace
{

// Creates and upgrades the record's tables on SQLite or PostgreSQL. migrateSchema() makes sure
// that the schema_version table exists, reads the highest version noted there and hands each later
// entry of Migrations to apply(). That runs the entry's statements, fitted to the engine by
// inDialect(), and notes the new version in the same transaction. schemaVersion() can also be
// called alone to look at a record without changing it.
struct Migration {
    // Entries have to stand in ascending order: only the highest applied version is compared, so a
    // lower one placed after a higher one could be skipped for good.
    int version;
    // Run in this order, so a table has to come before those that reference it, as profiles does
    // before seats.
    QStringList statements;
};

// "%ROWLESS%" stands where SQLite keeps a table in its primary key's order without a rowid of
// its own (half the size of a table of turns); PostgreSQL has no such clause and needs none.
const Migration Migrations[] = {
    {1,
     {
         "CREATE TABLE profiles (name_key TEXT PRIMARY KEY, name TEXT NOT NULL,"
         " created_at BIGINT NOT NULL)",
         "CREATE TABLE pairs (pair_id BIGINT PRIMARY KEY, type1 TEXT NOT NULL,"
         " content1 TEXT NOT NULL, type2 TEXT NOT NULL, content2 TEXT NOT NULL)",
         "CREATE TABLE games (id BIGINT PRIMARY KEY, started_at BIGINT NOT NULL,"
         " ended_at BIGINT NOT NULL, finished INTEGER NOT NULL, gameset_title TEXT NOT NULL,"
         " gameset_dir TEXT NOT NULL, gameset_hash TEXT NOT NULL, pair_count INTEGER NOT NULL,"
         " timed INTEGER NOT NULL, time_limit_s INTEGER NOT NULL, reshuffle INTEGER NOT NULL,"
         " speech INTEGER NOT NULL)",
         "CREATE TABLE seats (game_id BIGINT NOT NULL REFERENCES games (id),"
         " seat INTEGER NOT NULL, kind INTEGER NOT NULL,"
         " profile_key TEXT REFERENCES profiles (name_key), name TEXT NOT NULL,"
         " level INTEGER NOT NULL, matches INTEGER NOT NULL, PRIMARY KEY (game_id, seat))",
         "CREATE INDEX seats_by_profile ON seats (profile_key)",
         "CREATE TABLE game_pairs (game_id BIGINT NOT NULL REFERENCES games (id),"
         " pair_no INTEGER NOT NULL, pair_id BIGINT NOT NULL REFERENCES pairs (pair_id),"
         " PRIMARY KEY (game_id, pair_no))%ROWLESS%",
         "CREATE TABLE turns (game_id BIGINT NOT NULL REFERENCES games (id),"
         " turn_no INTEGER NOT NULL, seat INTEGER NOT NULL,"
         " first_pair INTEGER NOT NULL, first_side INTEGER NOT NULL,"
         " first_place INTEGER NOT NULL, first_seen INTEGER NOT NULL,"
         " second_pair INTEGER NOT NULL, second_side INTEGER NOT NULL,"
         " second_place INTEGER NOT NULL, second_seen INTEGER NOT NULL,"
         " matched INTEGER NOT NULL, ms INTEGER NOT NULL,"
         " PRIMARY KEY (game_id, turn_no))%ROWLESS%",
         // Games that wait in a machine's own file for the school's server, in their order.
         "CREATE TABLE waiting (seq BIGINT PRIMARY KEY, game_id BIGINT NOT NULL UNIQUE)",
     }},
    // Groups of players, named by the teacher ("Class 3B").
    {2,
     {
         "CREATE TABLE player_groups (group_name TEXT NOT NULL,"
         " profile_key TEXT NOT NULL REFERENCES profiles (name_key),"
         " PRIMARY KEY (group_name, profile_key))",
     }},
    // The practice schedule: each profile's games of a gameset and its box of each pair.
    {3,
     {
         "CREATE TABLE practice_games (profile_key TEXT NOT NULL REFERENCES profiles (name_key),"
         " gameset_dir TEXT NOT NULL, games INTEGER NOT NULL,"
         " PRIMARY KEY (profile_key, gameset_dir))",
         "CREATE TABLE pair_boxes (profile_key TEXT NOT NULL REFERENCES profiles (name_key),"
         " gameset_dir TEXT NOT NULL, pair_id BIGINT NOT NULL REFERENCES pairs (pair_id),"
         " box INTEGER NOT NULL, streak INTEGER NOT NULL, due_at_game INTEGER NOT NULL,"
         " PRIMARY KEY (profile_key, gameset_dir, pair_id))%ROWLESS%",
     }},
};

// Takes the statement by value because replace() edits it in place. An ending "(game_id,
// pair_no))%ROWLESS%" becomes "(game_id, pair_no)) WITHOUT ROWID" for SQLite and "(game_id,
// pair_no))" for PostgreSQL.
QString inDialect(QString statement, Engine engine)
{
    return statement.replace(QStringLiteral("%ROWLESS%"), engine == Engine::SQLite
                                                              ? QStringLiteral(" WITHOUT ROWID")
                                                              : QString());
}

bool execute(QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    qCInfo(lcLearning) << "schema statement failed:" << query.lastError().text();
    return false;
}

// Both engines can roll back table creation, so a failure halfway leaves neither some of the
// tables nor a version row for them.
bool apply(QSqlDatabase& db, const Migration& migration)
{
    if (!db.transaction())
        return false;
    bool ok = true;
    // After the first failure ok stays false, and the remaining statements are passed over without
    // being run.
    for (const QString& statement : migration.statements)
        ok = ok && execute(db, inDialect(statement, engineOf(db)));
    if (ok) {
        QSqlQuery query(db);
        ok = query.prepare("INSERT INTO schema_version (version, applied_at) VALUES (?, ?)");
        query.addBindValue(migration.version);
        query.addBindValue(QDateTime::currentMSecsSinceEpoch());
        ok = ok && query.exec();
    }
    // A failed commit also ends in the rollback below, and the version is logged only once it is
    // really stored.
    if (ok && db.commit()) {
        qCInfo(lcLearning) << "record brought to version" << migration.version;
        return true;
    }
    db.rollback();
    return false;
}

bool hasVersionTable(QSqlDatabase& db)
{
    return db.tables().contains(QStringLiteral("schema_version"), Qt::CaseInsensitive);
}

} // namespace

// Any driver other than QPSQL is treated as SQLite.
Engine engineOf(const QSqlDatabase& db)
{
    return db.driverName() == QLatin1String("QPSQL") ? Engine::PostgreSQL : Engine::SQLite;
}

std::optional<int> schemaVersion(QSqlDatabase& db)
{
    // A missing table and a failed listing look the same here, so the connection's last error
    // tells them apart: no error means a new record at version 0.
    if (!hasVersionTable(db))
        return db.lastError().isValid() ? std::nullopt : std::optional<int>(0);
    QSqlQuery query(db);
    if (!query.exec("SELECT MAX(version) FROM schema_version") || !query.next())
        return std::nullopt;
    // MAX() over an empty table gives one row holding NULL, which toInt() turns into 0, so a run
    // that stopped right after creating the table starts from the first migration.
    return query.value(0).toInt();
}

bool migrateSchema(QSqlDatabase& db)
{
    // The table is made outside the migrations' transactions because each of them writes its
    // version into it. IF NOT EXISTS covers another program creating it just after the check.
    if (!hasVersionTable(db) &&
        !execute(db, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY,"
                     " applied_at BIGINT NOT NULL)"))
        return false;
    const std::optional<int> current = schemaVersion(db);
    if (!current)
        return false;
    for (const Migration& migration : Migrations) {
        // A record at version 1 gets 2 and then 3; if 3 fails, it stays at 2 and the next call
        // tries 3 again. One at version 5 gets nothing and still counts as success.
        if (migration.version > *current && !apply(db, migration))
            return false;
    }
    return true;
}

} // namespace learning
