// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/recordstore.h"

#include "learning/batch.h"
#include "learning/learninglog.h"
#include "learning/practicerecord.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>


namespace learning
{

namespace
{

// Flags are bound as the integers 1 and 0; the read methods turn them back with a comparison to 0.
QVariant flag(bool on)
{
    return on ? 1 : 0;
}

// An empty text is stored as one, never as NULL.
QVariant text(const QString& value)
{
    // Qt binds a null QString as NULL, so it is swapped for an empty string that is not null.
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(storableText(value));
}

// The enumerator's number is what the seats table holds, and readSeats() casts it back. Reordering
// Kind, or Level, which is stored the same way, would change the meaning of rows already written.
int seatKind(RecordedSeat::Kind kind)
{
    return static_cast<int>(kind);
}

} // namespace

QString profileKey(const QString& name)
{
    // " Anna " and "ANNA" both give "anna". Spaces inside the name stay and count; a name of
    // spaces alone gives an empty key.
    return storableText(name.trimmed().toCaseFolded());
}

QString storableText(const QString& text)
{
    // Nearly all text leaves here without a copy; only text with a NUL is copied and changed.
    if (!text.contains(QChar(0)))
        return text;
    QString kept = text;
    return kept.replace(QChar(0), QChar::ReplacementCharacter);
}

RecordStore::RecordStore(QSqlDatabase db) : m_db(std::move(db)) {}

// Returns false so that a step can end with "return failed(...)". The error stays until the next
// failure: a later success doesn't clear it.
bool RecordStore::failed(const QSqlError& error)
{
    m_error = error;
    qCInfo(lcLearning) << "record step failed:" << error.text() << error.nativeErrorCode();
    return false;
}

RecordStore::Outcome RecordStore::write(const RecordedGame& game, Send send)
{
    if (!m_db.transaction()) {
        failed(m_db.lastError());
        return Outcome::Failed;
    }
    bool alreadyThere = false;
    // The game's row goes in first, since its insert tells whether the id is already there; if so,
    // the other steps are skipped. Otherwise && stops at the first step that fails. A game already
    // there is not queued again, even with Send::Later.
    const bool ok = insertGame(game, alreadyThere) &&
                    (alreadyThere || (insertPairs(game) && insertSeats(game) &&
                                      insertTurns(game) && addPractice(game) &&
                                      (send == Send::No || enqueue(game.id))));
    // A duplicate has changed nothing, but its transaction still has to be ended. The cause of a
    // failure was stored by the failing step, before the rollback.
    if (!ok || alreadyThere) {
        m_db.rollback();
        return ok ? Outcome::AlreadyThere : Outcome::Failed;
    }
    // A commit can fail with the transaction still open, as SQLite's does when the database is
    // busy; without the rollback the next transaction() could not start.
    if (!m_db.commit()) {
        failed(m_db.lastError());
        m_db.rollback();
        return Outcome::Failed;
    }
    return Outcome::Written;
}

bool RecordStore::insertGame(const RecordedGame& game, bool& alreadyThere)
{
    QSqlQuery query(m_db);
    if (!run(query,
             "INSERT INTO games (id, started_at, ended_at, finished, gameset_title, gameset_dir,"
             " gameset_hash, pair_count, timed, time_limit_s, reshuffle, speech)"
             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
             {number(game.id), number(game.startedMs), number(game.endedMs), flag(game.finished),
              text(game.gamesetTitle), text(game.gamesetDir), text(game.gamesetHash),
              game.pairCount, flag(game.timed), game.timeLimitSeconds, flag(game.reshuffle),
              flag(game.speech)}))
        return failed(query.lastError());
    // With ON CONFLICT DO NOTHING a duplicate is no error: the statement succeeds and affects no
    // row, which is how write() learns of it.
    alreadyThere = query.numRowsAffected() == 0;
    return true;
}

bool RecordStore::insertSeats(const RecordedGame& game)
{
    Batch profiles(m_db, "INSERT INTO profiles (name_key, name, created_at) VALUES (?, ?, ?)"
                         " ON CONFLICT DO NOTHING");
    Batch seats(m_db, "INSERT INTO seats (game_id, seat, kind, profile_key, name, level, matches)"
                      " VALUES (?, ?, ?, ?, ?, ?, ?)");
    int seatNo = 0;
    // Seats are numbered from 1 in list order, the numbering that RecordedTurn::seat uses. A
    // profile is offered before the seat that names its key; one that exists keeps its first
    // spelling and creation time, while the seat keeps the name as shown in this game.
    for (const RecordedSeat& seat : game.seats) {
        const bool isProfile = seat.kind == RecordedSeat::Kind::Profile;
        const QVariant key = isProfile ? QVariant(profileKey(seat.name)) : QVariant(QString());
        if (isProfile &&
            !profiles.add({key, text(seat.name.trimmed()), number(game.endedMs)}))
            return failed(profiles.error());
        // Guests and computers get a NULL profile key, made by a QVariant that has a type but no
        // value, so their seats belong to no profile.
        if (!seats.add({number(game.id), ++seatNo, seatKind(seat.kind),
                        isProfile ? key : QVariant(QMetaType(QMetaType::QString)),
                        text(seat.name), static_cast<int>(seat.level), seat.matches}))
            return failed(seats.error());
    }
    return true;
}

bool RecordStore::insertPairs(const RecordedGame& game)
{
    Batch pairs(m_db, "INSERT INTO pairs (pair_id, type1, content1, type2, content2)"
                      " VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING");
    Batch dealt(m_db, "INSERT INTO game_pairs (game_id, pair_no, pair_id) VALUES (?, ?, ?)");
    int pairNo = 0;
    // A pair's text is stored once and shared by the games that deal it, so a pair already known
    // is skipped. The game's own row links its number, from 1, to that shared key.
    for (const PairSides& pair : game.pairs) {
        const QVariant id = number(pairId(pair));
        if (!pairs.add({id, text(pair.first.type), text(pair.first.content),
                        text(pair.second.type), text(pair.second.content)}))
            return failed(pairs.error());
        if (!dealt.add({number(game.id), ++pairNo, id}))
            return failed(dealt.error());
    }
    return true;
}

bool RecordStore::insertTurns(const RecordedGame& game)
{
    Batch turns(m_db,
                "INSERT INTO turns (game_id, turn_no, seat, first_pair, first_side, first_place,"
                " first_seen, second_pair, second_side, second_place, second_seen, matched, ms)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int turnNo = 0;
    // The cards keep the pair's number within this game, not its pairId(); finding the sides takes
    // game_pairs with the same game_id. The turn numbers, from 1, are what readTurns() sorts by.
    for (const RecordedTurn& turn : game.turns) {
        if (!turns.add({number(game.id), ++turnNo, turn.seat, turn.first.pair, turn.first.side,
                        turn.first.place, flag(turn.first.seenBefore), turn.second.pair,
                        turn.second.side, turn.second.place, flag(turn.second.seenBefore),
                        flag(turn.matched), turn.msToSecondCard}))
            return failed(turns.error());
    }
    return true;
}

bool RecordStore::addPractice(const RecordedGame& game)
{
    // Works on the same connection, so its changes belong to the transaction that write() opened
    // and are undone with the game.
    PracticeRecord practice(m_db);
    return practice.add(game) || failed(practice.lastError());
}

bool RecordStore::enqueue(std::int64_t id)
{
    QSqlQuery query(m_db);
    // MAX over an empty table is NULL, which COALESCE makes 0, so the first game gets 1; with 3
    // and 7 waiting the next gets 8. A number may return after the last game is removed, yet the
    // order of those waiting holds.
    if (!run(query,
             "INSERT INTO waiting (seq, game_id)"
             " SELECT COALESCE(MAX(seq), 0) + 1, ? FROM waiting",
             {number(id)}))
        return failed(query.lastError());
    return true;
}

std::optional<RecordedGame> RecordStore::read(std::int64_t id)
{
    QSqlQuery query(m_db);
    // Rows are read once, front to back, so Qt need not keep them; this has to be set before the
    // statement runs.
    query.setForwardOnly(true);
    if (!run(query,
             "SELECT started_at, ended_at, finished, gameset_title, gameset_dir, gameset_hash,"
             " pair_count, timed, time_limit_s, reshuffle, speech FROM games WHERE id = ?",
             {number(id)})) {
        failed(query.lastError());
        return std::nullopt;
    }
    // A game that isn't there also gives nullopt, but without a call to failed(), so lastError()
    // may then still hold an older error.
    if (!query.next())
        return std::nullopt;
    RecordedGame game;
    game.id = id;
    game.startedMs = query.value(0).toLongLong();
    game.endedMs = query.value(1).toLongLong();
    game.finished = query.value(2).toInt() != 0;
    game.gamesetTitle = query.value(3).toString();
    game.gamesetDir = query.value(4).toString();
    game.gamesetHash = query.value(5).toString();
    game.pairCount = query.value(6).toInt();
    game.timed = query.value(7).toInt() != 0;
    game.timeLimitSeconds = query.value(8).toInt();
    game.reshuffle = query.value(9).toInt() != 0;
    game.speech = query.value(10).toInt() != 0;
    // Each of these appends to a list that must start empty and finds its rows by game.id, set
    // above. If one fails, the half-filled game is dropped.
    if (!readSeats(game) || !readPairs(game) || !readTurns(game))
        return std::nullopt;
    return game;
}

bool RecordStore::readSeats(RecordedGame& game)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!run(query,
             "SELECT kind, name, level, matches FROM seats WHERE game_id = ? ORDER BY seat",
             {number(game.id)}))
        return failed(query.lastError());
    while (query.next()) {
        game.seats.push_back({static_cast<RecordedSeat::Kind>(query.value(0).toInt()),
                              query.value(1).toString(),
                              static_cast<RecordedSeat::Level>(query.value(2).toInt()),
                              query.value(3).toInt()});
    }
    return true;
}

bool RecordStore::readPairs(RecordedGame& game)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The order by pair_no puts pair 1 at index 0, so the pair numbers on the cards of the turns
    // still point at the right entry.
    if (!run(query,
             "SELECT p.type1, p.content1, p.type2, p.content2 FROM game_pairs g"
             " JOIN pairs p ON p.pair_id = g.pair_id WHERE g.game_id = ? ORDER BY g.pair_no",
             {number(game.id)}))
        return failed(query.lastError());
    while (query.next()) {
        game.pairs.push_back({{query.value(0).toString(), query.value(1).toString()},
                              {query.value(2).toString(), query.value(3).toString()}});
    }
    return true;
}

bool RecordStore::readTurns(RecordedGame& game)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!run(query,
             "SELECT seat, first_pair, first_side, first_place, first_seen, second_pair,"
             " second_side, second_place, second_seen, matched, ms FROM turns"
             " WHERE game_id = ? ORDER BY turn_no",
             {number(game.id)}))
        return failed(query.lastError());
    while (query.next()) {
        // Reads a card from four columns in a row: card(1) takes 1 to 4 and card(5) takes 5 to 8.
        // Column 0 is the seat, 9 the match and 10 the time, so a change to the SELECT's columns
        // must be followed here.
        const auto card = [&](int from) {
            return RecordedCard{query.value(from).toInt(), query.value(from + 1).toInt(),
                                query.value(from + 2).toInt(), query.value(from + 3).toInt() != 0};
        };
        game.turns.push_back({query.value(0).toInt(), card(1), card(5),
                              query.value(9).toInt() != 0, query.value(10).toInt()});
    }
    return true;
}

std::optional<std::vector<std::int64_t>> RecordStore::waiting()
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Sorted by seq, the order in which games were queued, which can differ from the order of
    // their start times. An empty list means that none waits; nullopt means that the query failed.
    if (!query.exec("SELECT game_id FROM waiting ORDER BY seq")) {
        failed(query.lastError());
        return std::nullopt;
    }
    return idsOf(query);
}

bool RecordStore::remove(std::int64_t id)
{
    if (!m_db.transaction())
        return failed(m_db.lastError());
    // The rows that carry the game's id go before the game itself, so none is left pointing at a
    // missing game. Rows in pairs and profiles stay, since other games may use them. An id with no
    // rows deletes nothing and still succeeds.
    for (const char* statement :
         {"DELETE FROM turns WHERE game_id = ?", "DELETE FROM game_pairs WHERE game_id = ?",
          "DELETE FROM seats WHERE game_id = ?", "DELETE FROM waiting WHERE game_id = ?",
          "DELETE FROM games WHERE id = ?"}) {
        QSqlQuery query(m_db);
        if (!run(query, statement, {number(id)})) {
            // The error is stored before the rollback, so lastError() tells of the DELETE that
            // failed.
            failed(query.lastError());
            m_db.rollback();
            return false;
        }
    }
    if (m_db.commit())
        return true;
    failed(m_db.lastError());
    m_db.rollback();
    return false;
}

std::optional<QStringList> RecordStore::profileNames()
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Sorting by the folded key puts "anna" before "Bob"; a plain byte order of the names would
    // put the capital first.
    if (!query.exec("SELECT name FROM profiles ORDER BY name_key")) {
        failed(query.lastError());
        return std::nullopt;
    }
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

} // namespace learning
