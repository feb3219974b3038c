// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/practicerecord.h"

#include "learning/batch.h"
#include "learning/learninglog.h"
#include "learning/pairtest.h"
#include "learning/recordstore.h"

namespace learning
{

// Keeps each profile's practice schedule per gameset in practice_games and pair_boxes, and reads
// from them what is due, dealt or known. For each profile seat, add() raises the game count, loads
// the stored boxes, moves them in memory by the game's tests and writes back only those that
// changed. A failure is logged, kept in m_error and returned as false or nullopt. Nothing is
// rolled back here, so the caller's transaction has to undo the seats already written.
PracticeRecord::PracticeRecord(QSqlDatabase db) : m_db(std::move(db)) {}

bool PracticeRecord::failed(const QSqlError& error)
{
    // Returns false so that bool methods can return the call itself; those with an optional result
    // call it and then return nullopt.
    m_error = error;
    qCInfo(lcLearning) << "practice step failed:" << error.text() << error.nativeErrorCode();
    return false;
}

bool PracticeRecord::add(const RecordedGame& game)
{
    for (int seat = 1; seat <= int(game.seats.size()); ++seat) {
        if (game.seats.at(seat - 1).kind == RecordedSeat::Kind::Profile && !addSeat(game, seat))
            return false;
    }
    return true;
}

bool PracticeRecord::addSeat(const RecordedGame& game, int seat)
{
    const QString key = profileKey(game.seats.at(seat - 1).name);
    // Stored as an empty text when a game names no folder, never as NULL.
    const QString dir = game.gamesetDir.isNull() ? QStringLiteral("") : storableText(game.gamesetDir);
    // Counted before the boxes move, because record() needs this game's number. In a first game, a
    // failed test is due at 1, so in the very next game; a success on an untested pair goes to box
    // 2, due at 2, and so sits one game out.
    const std::optional<int> gameNo = countGame(key, dir);
    if (!gameNo)
        return false;
    std::optional<Boxes> all = boxes(key, dir);
    if (!all)
        return false;
    Boxes moved;
    for (const PairSides& pair : game.pairs) {
        const std::int64_t id = pairId(pair);
        // emplace() adds only a pair the profile has no box for, so a pair dealt again keeps its
        // box and streak.
        if (all->emplace(id, PairBox{0, 0, 0}).second)
            moved[id] = PairBox{0, 0, 0};
    }
    for (const PairTest& test : pairTests(game)) {
        // The range check comes before game.pairs is indexed with a pair number taken from the
        // turns.
        if (test.seat != seat || test.pair < 1 || test.pair > int(game.pairs.size()))
            continue;
        const std::int64_t id = pairId(game.pairs.at(test.pair - 1));
        // A reference into all, so several tests of one pair in a game build on each other. A
        // success followed by a failure ends in box 1 with streak 0, and moved keeps that last
        // state.
        PairBox& box = (*all)[id];
        box.record(test.success, *gameNo);
        moved[id] = box;
    }
    return store(key, dir, moved);
}

std::optional<int> PracticeRecord::countGame(const QString& key, const QString& dir)
{
    QSqlQuery query(m_db);
    // The first game inserts a count of 1 and later ones add 1. The column is named with its table
    // because PostgreSQL finds a bare games ambiguous beside the excluded row.
    if (!run(query,
             "INSERT INTO practice_games (profile_key, gameset_dir, games) VALUES (?, ?, 1)"
             " ON CONFLICT (profile_key, gameset_dir)"
             " DO UPDATE SET games = practice_games.games + 1",
             {key, dir})) {
        failed(query.lastError());
        return std::nullopt;
    }
    return gamesPlayed(key, dir);
}

bool PracticeRecord::store(const QString& key, const QString& dir, const Boxes& boxes)
{
    // excluded is the row that was to be inserted, so an existing box is overwritten with the
    // values worked out in memory.
    Batch rows(m_db, "INSERT INTO pair_boxes (profile_key, gameset_dir, pair_id, box, streak,"
                     " due_at_game) VALUES (?, ?, ?, ?, ?, ?)"
                     " ON CONFLICT (profile_key, gameset_dir, pair_id) DO UPDATE SET"
                     " box = excluded.box, streak = excluded.streak,"
                     " due_at_game = excluded.due_at_game");
    for (const auto& [id, box] : boxes) {
        if (!rows.add({key, dir, number(id), box.box, box.streak, box.dueAtGame}))
            return failed(rows.error());
    }
    return true;
}

std::optional<int> PracticeRecord::gamesPlayed(const QString& profileKey,
                                               const QString& gamesetDir)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // MAX without grouping gives one row even when nothing matches, with NULL turned into 0. A
    // missing row is therefore treated as an error, not as no games.
    if (!run(query,
             "SELECT COALESCE(MAX(games), 0) FROM practice_games"
             " WHERE profile_key = ? AND gameset_dir = ?",
             {profileKey, gamesetDir}) ||
        !query.next()) {
        failed(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toInt();
}

std::optional<PracticeRecord::Boxes> PracticeRecord::boxes(const QString& profileKey,
                                                           const QString& gamesetDir)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!run(query,
             "SELECT pair_id, box, streak, due_at_game FROM pair_boxes"
             " WHERE profile_key = ? AND gameset_dir = ?",
             {profileKey, gamesetDir})) {
        failed(query.lastError());
        return std::nullopt;
    }
    Boxes boxes;
    while (query.next()) {
        boxes[query.value(0).toLongLong()] =
            PairBox{query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt()};
    }
    return boxes;
}

std::optional<std::vector<std::int64_t>> PracticeRecord::due(const QString& profileKey,
                                                             const QString& gamesetDir)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Box 0 has due_at_game 0 and would pass the date test at once, so box >= 1 keeps untested
    // pairs out. A pair that reached box 2 in game 3 has due_at_game 4: it is left out at 3 games
    // played and returned at 4.
    if (!run(query,
             "SELECT b.pair_id FROM pair_boxes b WHERE b.profile_key = ? AND b.gameset_dir = ?"
             " AND b.box >= 1 AND b.due_at_game <= (SELECT COALESCE(MAX(g.games), 0) FROM practice_games g"
             " WHERE g.profile_key = b.profile_key AND g.gameset_dir = b.gameset_dir)"
             " ORDER BY b.box, b.due_at_game, b.pair_id",
             {profileKey, gamesetDir})) {
        failed(query.lastError());
        return std::nullopt;
    }
    return idsOf(query);
}

std::optional<PracticeHistory> PracticeRecord::history(const QString& profileKey,
                                                      const QString& gamesetDir)
{
    std::optional<std::vector<std::int64_t>> dueNow = due(profileKey, gamesetDir);
    // Not read after due() fails, so m_error still holds the first error.
    const std::optional<Boxes> dealt = dueNow ? boxes(profileKey, gamesetDir) : std::nullopt;
    if (!dealt)
        return std::nullopt;
    PracticeHistory history{std::move(*dueNow), {}};
    // Boxes of pairs dealt but never tested count too, since addSeat() stores a box for each pair
    // of a game.
    for (const auto& [id, box] : *dealt)
        history.dealt.insert(id);
    return history;
}

std::optional<int> PracticeRecord::knownCount(const QString& profileKey,
                                              const QString& gamesetDir,
                                              const std::vector<std::int64_t>& pairIds)
{
    // An empty IN list is a syntax error in PostgreSQL, so no query is made.
    if (pairIds.empty())
        return 0;
    QString statement = QStringLiteral("SELECT COUNT(*) FROM pair_boxes WHERE profile_key = ?"
                                       " AND gameset_dir = ? AND streak >= ? AND pair_id IN (");
    // One placeholder per id, so three ids give (?, ?, ?). The values are bound by position below:
    // key, folder, streak limit, then the ids.
    for (std::size_t i = 0; i < pairIds.size(); ++i)
        statement += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    statement += QLatin1Char(')');
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(statement)) {
        failed(query.lastError());
        return std::nullopt;
    }
    query.addBindValue(profileKey);
    query.addBindValue(gamesetDir);
    // The same rule as PairBox::isKnown(), applied in SQL; the two have to change together.
    query.addBindValue(PairBox::SuccessesToKnow);
    for (const std::int64_t id : pairIds)
        query.addBindValue(number(id));
    if (!query.exec() || !query.next()) {
        failed(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toInt();
}

} // namespace learning
