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
    game.seats = {
        {RecordedSeat::Kind::Profile, QStringLiteral("Anna"), RecordedSeat::Level::None, 3},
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
    const QString key =
        table == QLatin1String("games") ? QStringLiteral("id") : QStringLiteral("game_id");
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

namespace
{
const RecordedSeat Anna{RecordedSeat::Kind::Profile, "Anna", RecordedSeat::Level::None, 0};
const RecordedSeat Ben{RecordedSeat::Kind::Profile, "Ben", RecordedSeat::Level::None, 0};
const RecordedSeat Computer{RecordedSeat::Kind::Computer, "Computer", RecordedSeat::Level::Hard, 0};

// seat, then the first and the second card as pair and side; a turn matches when both cards
// are of one pair.
struct Turn {
    int seat, firstPair, firstSide, secondPair, secondSide;
};

learning::RecordedGame game(std::int64_t id, std::int64_t startedMs, const char* dir,
                            const char* title, std::vector<RecordedSeat> seats,
                            std::vector<learning::PairSides> pairs, std::vector<Turn> turns)
{
    learning::RecordedGame game;
    game.id = id;
    game.startedMs = startedMs;
    game.endedMs = startedMs + 60'000;
    game.gamesetDir = QString::fromLatin1(dir);
    game.gamesetTitle = QString::fromLatin1(title);
    game.pairCount = int(pairs.size());
    game.seats = std::move(seats);
    game.pairs = std::move(pairs);
    int place = 0;
    for (const Turn& turn : turns) {
        game.turns.push_back({turn.seat,
                              {turn.firstPair, turn.firstSide, ++place, false},
                              {turn.secondPair, turn.secondSide, ++place, false},
                              turn.firstPair == turn.secondPair,
                              1000});
    }
    return game;
}

} // namespace

const std::vector<learning::PairSides> Capitals = {{{"T", "France"}, {"T", "Paris"}},
                                                   {{"T", "Spain"}, {"P", "madrid.gif"}},
                                                   {{"T", "Italy"}, {"S", "roma.wav"}}};
const std::vector<learning::PairSides> Animals = {{{"P", "dog.jpg"}, {"S", "bark.wav"}},
                                                  {{"T", "cat"}, {"P", "cat.gif"}}};

// A "chance" is a first card whose partner was shown in an earlier turn of the game; a miss is
// a chance whose second card belongs to another pair. Comments name them per turn.
std::vector<learning::RecordedGame> handMadeRecord()
{
    return {
        game(1, T, "capitals", "Capitals", {Anna, Computer}, Capitals,
             {{1, 1, 1, 2, 1},   // Anna
              {2, 1, 2, 3, 1},   // the computer misses France, which counts for nobody
              {1, 2, 2, 1, 1},   // Anna misses Spain
              {1, 1, 1, 1, 2},   // Anna finds France at her chance
              {2, 2, 1, 2, 2},   // the computer
              {1, 3, 2, 3, 1}}), // Anna finds Italy at her chance
        game(2, T + Day, "capitals", "Capitals of Europe", {Ben, Anna}, Capitals,
             {{1, 3, 1, 2, 1},   // Ben
              {2, 2, 2, 3, 2},   // Anna misses Spain
              {1, 3, 2, 1, 1},   // Ben misses Italy
              {2, 2, 1, 2, 2},   // Anna finds Spain
              {1, 3, 2, 3, 1}}), // Ben finds Italy; the game is left before France
        game(3, T + 10 * Day, "animals", "Animals", {Anna}, Animals,
             {{1, 1, 1, 2, 1},   // Anna
              {1, 2, 2, 1, 2},   // Anna misses the cat
              {1, 1, 1, 1, 2}}), // Anna finds the dog
        // Left before anyone turned a card.
        game(4, T + 20 * Day, "capitals", "Capitals of Europe", {Anna, Ben}, Capitals, {}),
    };
}

} // namespace support
