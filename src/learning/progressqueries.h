// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/daterange.h"
#include "learning/recordedgame.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace learning
{

// Why a view has no figures: the role may not read the record, or the engine failed.
enum class QueryError { None, NotAllowed, Failed };

// A view's rows, or the reason there are none: an empty list with QueryError::None means "no
// games", never "could not read".
template <typename Row> struct Figures {
    std::vector<Row> rows;
    QueryError error = QueryError::None;
    bool ok() const { return error == QueryError::None; }
};

struct PlayerEntry {
    QString key;  // the profile's key
    QString name; // as first typed
    int games = 0;
    bool operator==(const PlayerEntry&) const = default;
};

struct GamesetEntry {
    QString dir;   // the gameset's folder: what the games of one gameset share
    QString title; // its latest title
    int games = 0;
    bool operator==(const GamesetEntry&) const = default;
};

// One game of a player: the turns the player took and the pairs they found in them.
struct PlayerGame {
    std::int64_t gameId = 0;
    std::int64_t startedMs = 0;
    QString gamesetTitle;
    int turns = 0;
    int pairsFound = 0;
    double pairsPerTurn = 0; // 0 for a game left before the player's first turn
    bool operator==(const PlayerGame&) const = default;
};

// A pair of a gameset with the times it was missed: a player turned one of its cards first
// while the other had already been shown in that game, and then turned a card of another pair.
// `chances` counts every such first card, missed or found.
struct HardPair {
    PairSides sides;
    int chances = 0;
    int misses = 0;
    bool operator==(const HardPair&) const = default;
};

// A cell of a group's table: one player's games of one gameset.
struct GroupCell {
    QString playerKey;
    QString playerName;
    QString gamesetDir;
    QString gamesetTitle;
    int games = 0;
    int pairsDealt = 0; // the gameset's different pairs dealt to the player
    int pairsFound = 0; // of them, those the player found at least once
    bool operator==(const GroupCell&) const = default;
};

// The teacher's figures of a record, each one aggregate of the engine with the same statement
// on SQLite and PostgreSQL, every value bound. Only the teacher's role reads them: for another
// role every view reports QueryError::NotAllowed.
class ProgressQueries
{
public:
    explicit ProgressQueries(QSqlDatabase db);

    // Whether this connection may read every table the views read.
    QueryError access();

    // The profiles that played in the range, by name ignoring case.
    Figures<PlayerEntry> players(const DateRange& range);
    // The gamesets played in the range, by title.
    Figures<GamesetEntry> gamesets(const DateRange& range);
    // The player's games in the range, oldest first.
    Figures<PlayerGame> playerGames(const QString& playerKey, const DateRange& range);
    // The gameset's pairs missed in the range by players with a profile (a computer's turns are
    // not counted), most missed first; at most `limit` of them.
    Figures<HardPair> hardestPairs(const QString& gamesetDir, const DateRange& range, int limit);
    // The group's players by the gamesets they played in the range.
    Figures<GroupCell> groupTable(const QString& group, const DateRange& range);

    // Groups: names a teacher gives to some players, kept in the record.
    Figures<QString> groups();
    QueryError addToGroup(const QString& group, const QString& playerKey);
    QueryError removeFromGroup(const QString& group, const QString& playerKey);

    const QSqlError& lastError() const { return m_error; }

private:
    template <typename Row, typename ReadRow>
    Figures<Row> select(const QString& statement, const QVariantList& values, ReadRow readRow);
    QueryError change(const QString& statement, const QVariantList& values);
    QueryError failed(const QSqlError& error);

    QSqlDatabase m_db;
    QSqlError m_error;
};

} // namespace learning
