// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/samplegames.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace support
{

using learning::RecordedSeat;

learning::RecordedGame sampleGame(std::int64_t id)
{
    learning::RecordedGame game;
    game.id = id;
    game.startedMs = 1'800'000'000'000 + id;
    game.endedMs = game.startedMs + 95'000;
    game.finished = true;
    game.gamesetTitle = QStringLiteral("Capitals");
    game.gamesetDir = QStringLiteral("capitals");
    game.gamesetHash = learning::itemsHash({{"T", "France"}, {"T", "Paris"}});
    game.pairCount = 3;
    game.timed = true;
    game.timeLimitSeconds = 75;
    game.speech = true;
    game.seats = {{RecordedSeat::Kind::Profile, QStringLiteral("Anna"), RecordedSeat::Level::None, 3},
                  {RecordedSeat::Kind::Computer, QStringLiteral("Computer"), RecordedSeat::Level::Hard, 0}};
    game.pairs = {{{"T", "France"}, {"T", "Paris"}},
                  {{"P", "dog.jpg"}, {"S", "bark.wav"}},
                  {{"T", "Spain"}, {"P", "madrid.gif"}}};
    // seat, first card (pair, side, place, seen), second card, matched, ms
    game.turns = {{1, {1, 1, 4, false}, {2, 2, 6, false}, false, 2100},
                  {2, {3, 2, 1, false}, {1, 2, 2, false}, false, 900},
                  {1, {1, 2, 2, true}, {1, 1, 4, true}, true, 1400},
                  {1, {3, 1, 5, false}, {3, 2, 1, true}, true, 1800},
                  {1, {2, 1, 3, false}, {2, 2, 6, true}, true, 650}};
    return game;
}

int rowsOf(QSqlDatabase& db, const QString& table, std::int64_t id)
{
    QSqlQuery query(db);
    const QString key = table == QLatin1String("games") ? QStringLiteral("id") : QStringLiteral("game_id");
    const QString where = id == 0 ? QString() : QStringLiteral(" WHERE %1 = ?").arg(key);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(table, where));
    if (id != 0)
        query.addBindValue(QVariant::fromValue<qlonglong>(id));
    if (!query.exec() || !query.next()) {
        ADD_FAILURE() << "cannot count " << table.toStdString() << ": "
                      << query.lastError().text().toStdString();
        return -1;
    }
    return query.value(0).toInt();
}

} // namespace support
