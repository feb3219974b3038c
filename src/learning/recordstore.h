// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/recordedgame.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>

#include <optional>

namespace learning
{

// The games of one open record, on either engine, with the same statements and every value a
// bound parameter. Used on one thread at a time, the connection's own.
class RecordStore
{
public:
    enum class Outcome { Written, AlreadyThere, Failed };
    // Written with the game, in the same transaction: whether it waits to be sent on.
    enum class Send { No, Later };

    explicit RecordStore(QSqlDatabase db);

    // The game with its seats, pairs and turns, and the profiles of its seats, all or nothing.
    // A game whose id is in the record already is left as it is.
    Outcome write(const RecordedGame& game, Send send = Send::No);
    std::optional<RecordedGame> read(std::int64_t id);
    // The games that wait to be sent on, oldest first; nullopt when they cannot be read.
    std::optional<std::vector<std::int64_t>> waiting();
    // Takes a game that was sent on out of this record, all or nothing.
    bool remove(std::int64_t id);
    // The profiles' names as first typed, in order ignoring case; nullopt when unreadable.
    std::optional<QStringList> profileNames();

    // Why the last step failed.
    const QSqlError& lastError() const { return m_error; }

private:
    bool insertGame(const RecordedGame& game, bool& alreadyThere);
    bool insertSeats(const RecordedGame& game);
    bool insertPairs(const RecordedGame& game);
    bool insertTurns(const RecordedGame& game);
    bool addPractice(const RecordedGame& game);
    bool enqueue(std::int64_t id);
    bool readSeats(RecordedGame& game);
    bool readPairs(RecordedGame& game);
    bool readTurns(RecordedGame& game);
    bool failed(const QSqlError& error);

    QSqlDatabase m_db;
    QSqlError m_error;
};

// The profile a name typed on the launcher stands for: trimmed, compared ignoring case.
QString profileKey(const QString& name);
// Text as the record keeps it: PostgreSQL's text holds no NUL, so on both engines a NUL
// becomes U+FFFD; everything else is kept as it is.
QString storableText(const QString& text);

} // namespace learning
