// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/progressqueries.h"

#include "learning/learninglog.h"
#include "learning/recordstore.h"
#include "learning/schema.h"

#include <QSqlQuery>
#include <QVariant>

namespace learning
{

namespace
{

// PostgreSQL's "insufficient_privilege".
constexpr char NotPermitted[] = "42501";

// The filter every view shares; `g` is the games table.
constexpr char InRange[] = " g.started_at >= ? AND g.started_at < ?";

// The title a gameset's latest game had; `g` is the games table, grouped by gameset_dir.
constexpr char LatestTitle[] =
    " (SELECT l.gameset_title FROM games l WHERE l.gameset_dir = g.gameset_dir"
    " ORDER BY l.started_at DESC, l.id DESC LIMIT 1)";

// Adds the two bounds after the values given, in the order of InRange's placeholders. A
// statement's own placeholders before InRange therefore go in values, and those after it are
// appended to the result. The range is half open: a game started exactly at untilMs is left out,
// so adjoining ranges count no game twice.
QVariantList withRange(QVariantList values, const DateRange& range)
{
    values << QVariant::fromValue<qlonglong>(range.fromMs)
           << QVariant::fromValue<qlonglong>(range.untilMs);
    return values;
}

// Reads a type and the content in the column right after it, so a SELECT has to list them side by
// side.
CardSide sideOf(const QSqlQuery& row, int column)
{
    return {row.value(column).toString(), row.value(column + 1).toString()};
}

} // namespace

ProgressQueries::ProgressQueries(QSqlDatabase db) : m_db(std::move(db)) {}

QueryError ProgressQueries::failed(const QSqlError& error)
{
    m_error = error;
    qCInfo(lcLearning) << "progress query failed:" << error.text() << error.nativeErrorCode();
    // Only PostgreSQL's refusal becomes NotAllowed, which lets a caller tell missing rights from
    // other failures.
    return error.nativeErrorCode() == QLatin1String(NotPermitted) ? QueryError::NotAllowed
                                                                  : QueryError::Failed;
}

// Runs one statement and turns each row into a Row through readRow. Values are bound by position,
// and readRow reads columns by index, so both have to follow the statement's order. When preparing
// or executing fails, the result has the error and no rows; an empty result without an error means
// that nothing matched.
template <typename Row, typename ReadRow>
Figures<Row> ProgressQueries::select(const QString& statement, const QVariantList& values,
                                     ReadRow readRow)
{
    Figures<Row> figures;
    QSqlQuery query(m_db);
    // Rows are read once, from first to last, so Qt need not cache them for moving back.
    query.setForwardOnly(true);
    if (!query.prepare(statement)) {
        figures.error = failed(query.lastError());
        return figures;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        figures.error = failed(query.lastError());
        return figures;
    }
    while (query.next())
        figures.rows.push_back(readRow(query));
    return figures;
}

QueryError ProgressQueries::change(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(m_db);
    if (!query.prepare(statement))
        return failed(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    // A statement that changes no row still gives None, such as adding a player who is already in
    // the group.
    return query.exec() ? QueryError::None : failed(query.lastError());
}

QueryError ProgressQueries::access()
{
    // SQLite has no table privileges to ask about, and has_table_privilege is a PostgreSQL
    // function.
    if (engineOf(m_db) == Engine::SQLite)
        return QueryError::None;
    // Asks in one row whether this user may read each table the views join, so a table new to the
    // views needs its own line here. Only reading is tested: a user who passes may still get
    // NotAllowed when changing a group.
    const Figures<bool> allowed =
        select<bool>(QStringLiteral("SELECT has_table_privilege('games', 'SELECT')"
                                    " AND has_table_privilege('seats', 'SELECT')"
                                    " AND has_table_privilege('turns', 'SELECT')"
                                    " AND has_table_privilege('game_pairs', 'SELECT')"
                                    " AND has_table_privilege('pairs', 'SELECT')"
                                    " AND has_table_privilege('profiles', 'SELECT')"
                                    " AND has_table_privilege('player_groups', 'SELECT')"),
                     {}, [](const QSqlQuery& row) { return row.value(0).toBool(); });
    if (!allowed.ok())
        return allowed.error;
    return !allowed.rows.empty() && allowed.rows.front() ? QueryError::None
                                                         : QueryError::NotAllowed;
}

Figures<PlayerEntry> ProgressQueries::players(const DateRange& range)
{
    // The inner joins leave out profiles with no game in the range. DISTINCT counts a game once
    // even if the profile held more than one seat in it.
    return select<PlayerEntry>(
        QStringLiteral("SELECT p.name_key, p.name, COUNT(DISTINCT g.id) FROM profiles p"
                       " JOIN seats s ON s.profile_key = p.name_key"
                       " JOIN games g ON g.id = s.game_id WHERE") +
            InRange + QStringLiteral(" GROUP BY p.name_key, p.name ORDER BY p.name_key"),
        withRange({}, range), [](const QSqlQuery& row) {
            return PlayerEntry{row.value(0).toString(), row.value(1).toString(),
                               row.value(2).toInt()};
        });
}

Figures<GamesetEntry> ProgressQueries::gamesets(const DateRange& range)
{
    // The range limits which gamesets appear and how many games are counted, but not the title:
    // LatestTitle looks at all games of the gameset, so the title may come from a game outside the
    // range.
    return select<GamesetEntry>(
        QStringLiteral("SELECT g.gameset_dir,") + LatestTitle +
            QStringLiteral(", COUNT(*) FROM games g WHERE") + InRange +
            QStringLiteral(" GROUP BY g.gameset_dir ORDER BY g.gameset_dir"),
        withRange({}, range), [](const QSqlQuery& row) {
            return GamesetEntry{row.value(0).toString(), row.value(1).toString(),
                                row.value(2).toInt()};
        });
}

Figures<PlayerGame> ProgressQueries::playerGames(const QString& playerKey, const DateRange& range)
{
    // The LEFT JOIN keeps a game in which the seat took no turn. Its COUNT is 0 and its SUM is
    // NULL, made 0; NULLIF turns the division by zero into NULL, which also becomes 0. The cast
    // avoids whole-number division: 6 matches in 8 turns give 0.75, not 0.
    return select<PlayerGame>(
        QStringLiteral(
            "SELECT g.id, g.started_at, g.gameset_title, COUNT(t.turn_no),"
            " COALESCE(SUM(t.matched), 0),"
            " COALESCE(CAST(SUM(t.matched) AS DOUBLE PRECISION) / NULLIF(COUNT(t.turn_no), 0), 0)"
            " FROM seats s JOIN games g ON g.id = s.game_id"
            " LEFT JOIN turns t ON t.game_id = s.game_id AND t.seat = s.seat"
            " WHERE s.profile_key = ? AND") +
            InRange +
            QStringLiteral(" GROUP BY g.id, g.started_at, g.gameset_title"
                           " ORDER BY g.started_at, g.id"),
        withRange({playerKey}, range), [](const QSqlQuery& row) {
            return PlayerGame{row.value(0).toLongLong(), row.value(1).toLongLong(),
                              row.value(2).toString(),   row.value(3).toInt(),
                              row.value(4).toInt(),      row.value(5).toDouble()};
        });
}

// Until the record holds the tests of a pair, a pair's difficulty is read from the turns.
Figures<HardPair> ProgressQueries::hardestPairs(const QString& gamesetDir, const DateRange& range,
                                                int limit)
{
    // The order of the placeholders is folder, from, until, limit, so the limit is added after the
    // range.
    QVariantList values = withRange({gamesetDir}, range);
    values << limit;
    // Each counted turn is one where a profile's seat turned a first card whose partner had been
    // shown. EXISTS keeps such a turn once however often the partner was shown, where a join would
    // multiply it. Grouping by pair_id adds a pair's turns up across games: 5 turns with 2 misses
    // give 5 and 2, and a pair never missed is dropped by HAVING. Equal misses are ordered by more
    // turns, then by id, so the limit cuts at a fixed place.
    return select<HardPair>(
        QStringLiteral("SELECT p.type1, p.content1, p.type2, p.content2, COUNT(*),"
                       " SUM(CASE WHEN t.matched = 0 THEN 1 ELSE 0 END) AS misses"
                       " FROM turns t JOIN games g ON g.id = t.game_id"
                       " JOIN seats s ON s.game_id = t.game_id AND s.seat = t.seat"
                       " JOIN game_pairs gp ON gp.game_id = t.game_id AND gp.pair_no = t.first_pair"
                       " JOIN pairs p ON p.pair_id = gp.pair_id"
                       " WHERE g.gameset_dir = ? AND") +
            InRange +
            QStringLiteral(
                " AND s.profile_key IS NOT NULL"
                // The other card of the pair had been shown in an earlier turn of the game.
                " AND EXISTS (SELECT 1 FROM turns e WHERE e.game_id = t.game_id"
                " AND e.turn_no < t.turn_no"
                " AND ((e.first_pair = t.first_pair AND e.first_side <> t.first_side)"
                " OR (e.second_pair = t.first_pair AND e.second_side <> t.first_side)))"
                " GROUP BY p.pair_id, p.type1, p.content1, p.type2, p.content2"
                " HAVING SUM(CASE WHEN t.matched = 0 THEN 1 ELSE 0 END) > 0"
                " ORDER BY misses DESC, COUNT(*) DESC, p.pair_id LIMIT ?"),
        values, [](const QSqlQuery& row) {
            return HardPair{
                {sideOf(row, 0), sideOf(row, 2)}, row.value(4).toInt(), row.value(5).toInt()};
        });
}

Figures<GroupCell> ProgressQueries::groupTable(const QString& group, const DateRange& range)
{
    // Gives a row per player and gameset with the games played, the different pairs dealt and the
    // different pairs the player matched. The joins repeat a game for each of its pairs, so all
    // three counts need DISTINCT. Two games with pairs 1, 2, 3 and 2, 3, 4, where the player
    // matched only pair 2, in both, give 2, 4 and 1. The conditions on t stay in the LEFT JOIN: in
    // WHERE they would drop the unmatched pairs, and with them the dealt count.
    return select<GroupCell>(
        QStringLiteral("SELECT pr.name_key, pr.name, g.gameset_dir,") + LatestTitle +
            QStringLiteral(
                ", COUNT(DISTINCT g.id), COUNT(DISTINCT d.pair_id),"
                " COUNT(DISTINCT CASE WHEN t.game_id IS NULL THEN NULL ELSE d.pair_id END)"
                " FROM player_groups m JOIN profiles pr ON pr.name_key = m.profile_key"
                " JOIN seats s ON s.profile_key = m.profile_key"
                " JOIN games g ON g.id = s.game_id"
                " JOIN game_pairs d ON d.game_id = g.id"
                // A pair's matching turn has both its cards: the first names it.
                " LEFT JOIN turns t ON t.game_id = g.id AND t.seat = s.seat AND t.matched = 1"
                " AND t.first_pair = d.pair_no"
                " WHERE m.group_name = ? AND") +
            InRange +
            QStringLiteral(" GROUP BY pr.name_key, pr.name, g.gameset_dir"
                           " ORDER BY pr.name_key, g.gameset_dir"),
        withRange({group}, range), [](const QSqlQuery& row) {
            return GroupCell{row.value(0).toString(), row.value(1).toString(),
                             row.value(2).toString(), row.value(3).toString(),
                             row.value(4).toInt(),    row.value(5).toInt(),
                             row.value(6).toInt()};
        });
}

Figures<QString> ProgressQueries::groups()
{
    // A group exists only through its members' rows, so it leaves this list when its last member
    // is removed.
    return select<QString>(QStringLiteral("SELECT group_name FROM player_groups"
                                          " GROUP BY group_name ORDER BY group_name"),
                           {}, [](const QSqlQuery& row) { return row.value(0).toString(); });
}

QueryError ProgressQueries::addToGroup(const QString& group, const QString& playerKey)
{
    // Trimmed and made storable as in removeFromGroup(), so that both reach the same stored name.
    const QString name = storableText(group.trimmed());
    // A name of spaces only ends here as well. No query runs, so m_error keeps whatever it held
    // before.
    if (name.isEmpty())
        return QueryError::Failed;
    // Only a player with a profile, and once.
    return change(QStringLiteral("INSERT INTO player_groups (group_name, profile_key)"
                                 " SELECT ?, p.name_key FROM profiles p WHERE p.name_key = ?"
                                 " AND NOT EXISTS (SELECT 1 FROM player_groups m"
                                 " WHERE m.group_name = ? AND m.profile_key = p.name_key)"),
                  {name, playerKey, name});
}

QueryError ProgressQueries::removeFromGroup(const QString& group, const QString& playerKey)
{
    // Removing a player who is not in the group deletes nothing and still gives None.
    return change(
        QStringLiteral("DELETE FROM player_groups WHERE group_name = ? AND profile_key = ?"),
        {storableText(group.trimmed()), playerKey});
}

} // namespace learning
