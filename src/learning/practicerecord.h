// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/pairbox.h"
#include "learning/practicedeal.h"
#include "learning/recordedgame.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <map>
#include <optional>
#include <vector>

namespace learning
{

// The practice schedule beside the games: for each profile and gameset its count of games and
// its Leitner box of each pair tested. Every value a bound parameter, on either engine.
class PracticeRecord
{
public:
    using Boxes = std::map<std::int64_t, PairBox>; // by pair id

    explicit PracticeRecord(QSqlDatabase db);

    // Counts a newly written game for each profile at its table and moves the boxes of the pairs
    // its turns tested; within the caller's transaction.
    bool add(const RecordedGame& game);

    // The games of the gameset the profile has played; 0 before the first.
    std::optional<int> gamesPlayed(const QString& profileKey, const QString& gamesetDir);
    std::optional<Boxes> boxes(const QString& profileKey, const QString& gamesetDir);
    // The pairs due in the profile's next game of the gameset, lowest box first.
    std::optional<std::vector<std::int64_t>> due(const QString& profileKey,
                                                 const QString& gamesetDir);
    // What the next deal of the gameset needs to know of the profile.
    std::optional<PracticeHistory> history(const QString& profileKey, const QString& gamesetDir);
    // How many of `pairIds` the profile knows.
    std::optional<int> knownCount(const QString& profileKey, const QString& gamesetDir,
                                  const std::vector<std::int64_t>& pairIds);

    const QSqlError& lastError() const { return m_error; }

private:
    bool addSeat(const RecordedGame& game, int seat);
    std::optional<int> countGame(const QString& key, const QString& dir);
    bool store(const QString& key, const QString& dir, const Boxes& boxes);
    bool failed(const QSqlError& error);

    QSqlDatabase m_db;
    QSqlError m_error;
};

} // namespace learning
