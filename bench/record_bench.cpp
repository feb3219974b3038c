// SPDX-License-Identifier: GPL-3.0-or-later
// The record of games: a game handed over on the screens' thread, written durably on each engine,
// a machine's file after many games, and a room of machines writing into one PostgreSQL at once.
// The PostgreSQL figures need a server: TWZ_PG_HOST (its socket folder) with a role TWZ_PG_USER
// that may create databases and log in without a password; without them they are skipped.
#include "learning/gamerecord.h"
#include "learning/localrecordfile.h"
#include "learning/recordconnection.h"
#include "learning/recordstore.h"
#include "learning/schema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>

#include <atomic>
#include <thread>

namespace
{

using learning::RecordedGame;
using learning::RecordStore;

// A game of 42 cards and 60 turns between a child and the computer.
RecordedGame largeGame(std::int64_t id)
{
    RecordedGame game;
    game.id = id;
    game.startedMs = 1'800'000'000'000 + id * 1000;
    game.endedMs = game.startedMs + 240'000;
    game.finished = true;
    game.gamesetTitle = QStringLiteral("Countries and capitals");
    game.gamesetDir = QStringLiteral("capitals");
    game.gamesetHash = QString(64, QLatin1Char('a'));
    game.pairCount = 21;
    game.seats = {{learning::RecordedSeat::Kind::Profile, QStringLiteral("Anna"),
                   learning::RecordedSeat::Level::None, 12},
                  {learning::RecordedSeat::Kind::Computer, QStringLiteral("Computer"),
                   learning::RecordedSeat::Level::Medium, 9}};
    for (int pair = 1; pair <= 21; ++pair)
        game.pairs.push_back({{"T", QStringLiteral("Country %1").arg(pair)},
                              {"T", QStringLiteral("Capital %1").arg(pair)}});
    for (int turn = 0; turn < 60; ++turn) {
        const int pair = turn % 21 + 1;
        const bool matched = turn % 3 == 2;
        game.turns.push_back({turn % 2 + 1,
                              {pair, 1, turn % 42 + 1, turn > 20},
                              {matched ? pair : pair % 21 + 1, 2, (turn + 7) % 42 + 1, turn > 30},
                              matched,
                              900 + turn * 37});
    }
    return game;
}

// Ids as the game makes them: games one after another.
std::int64_t nextId()
{
    static std::atomic<std::int64_t> startedMs = 1'800'000'000'000;
    return learning::gameId(startedMs += 240'000, QRandomGenerator::global()->generate());
}

// The record's thread runs what is handed to it through Qt's event loop, which needs the
// application object.
void needApplication()
{
    static int argc = 1;
    static char name[] = "record_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

void handOverGame(benchmark::State& state)
{
    needApplication();
    QTemporaryDir folder;
    learning::GameRecord record({folder.path(), {}});
    record.start();
    const RecordedGame game = largeGame(1);
    for (auto _ : state) {
        RecordedGame copy = game;
        copy.id = nextId();
        record.record(copy);
    }
}
BENCHMARK(handOverGame)->Unit(benchmark::kMicrosecond)->Iterations(200);

// One game of 42 cards written in one transaction each iteration.
void writeGameEachIteration(benchmark::State& state, QSqlDatabase db)
{
    RecordStore store(std::move(db));
    const RecordedGame game = largeGame(1);
    for (auto _ : state) {
        RecordedGame copy = game;
        copy.id = nextId();
        if (store.write(copy) != RecordStore::Outcome::Written)
            state.SkipWithError("write failed");
    }
}

void writeGameDurablyToFile(benchmark::State& state)
{
    QTemporaryDir folder;
    learning::LocalRecordFile file(folder.path());
    if (file.open() != learning::LocalRecordFile::Opening::Opened) {
        state.SkipWithError("cannot open the record");
        return;
    }
    writeGameEachIteration(state, file.database());
}
BENCHMARK(writeGameDurablyToFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

void fileAfterTenThousandGames(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir folder;
        {
            learning::LocalRecordFile file(folder.path());
            file.open();
            RecordStore store(file.database());
            for (std::int64_t id = 1; id <= 10'000; ++id)
                store.write(largeGame(nextId()));
        }
        const qint64 bytes = QFileInfo(folder.filePath(learning::LocalRecordFile::FileName)).size();
        state.counters["MB"] = double(bytes) / 1e6;
    }
}
BENCHMARK(fileAfterTenThousandGames)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// A database of its own on the server named by the environment, dropped at the end.
class ServerDatabase
{
public:
    ServerDatabase()
        : m_name(QStringLiteral("twz_bench_%1").arg(QRandomGenerator::global()->generate(), 0, 36))
    {
        if (qEnvironmentVariableIsEmpty("TWZ_PG_HOST"))
            return;
        auto admin = connect(QStringLiteral("postgres"));
        m_ok = admin && QSqlQuery(admin->database()).exec("CREATE DATABASE " + m_name);
        if (m_ok) {
            auto db = connect(m_name);
            m_ok = db && learning::migrateSchema(db->database());
        }
    }
    ~ServerDatabase()
    {
        if (auto admin = m_ok ? connect(QStringLiteral("postgres")) : nullptr)
            QSqlQuery(admin->database()).exec("DROP DATABASE " + m_name + " WITH (FORCE)");
    }
    bool isReady() const { return m_ok; }
    std::unique_ptr<learning::RecordConnection> connect() const { return connect(m_name); }

private:
    static std::unique_ptr<learning::RecordConnection> connect(const QString& database)
    {
        auto connection = std::make_unique<learning::RecordConnection>(QStringLiteral("QPSQL"));
        QSqlDatabase& db = connection->database();
        db.setHostName(qEnvironmentVariable("TWZ_PG_HOST"));
        db.setUserName(qEnvironmentVariable("TWZ_PG_USER", QStringLiteral("twz_admin")));
        db.setDatabaseName(database);
        return db.open() ? std::move(connection) : nullptr;
    }

    QString m_name;
    bool m_ok = false;
};

void writeGameDurablyToServer(benchmark::State& state)
{
    const ServerDatabase server;
    auto connection = server.isReady() ? server.connect() : nullptr;
    if (!connection) {
        state.SkipWithError("no PostgreSQL server (TWZ_PG_HOST)");
        return;
    }
    writeGameEachIteration(state, connection->database());
}
BENCHMARK(writeGameDurablyToServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

// 30 machines of a room, each a connection of its own on a thread of its own playing 50 games,
// into one server at once.
void roomOfThirtyIntoOneServer(benchmark::State& state)
{
    constexpr int Machines = 30;
    constexpr int Games = 50;
    const ServerDatabase server;
    if (!server.isReady()) {
        state.SkipWithError("no PostgreSQL server (TWZ_PG_HOST)");
        return;
    }
    for (auto _ : state) {
        std::atomic<int> written = 0;
        std::vector<std::thread> machines;
        for (int machine = 0; machine < Machines; ++machine) {
            machines.emplace_back([&] {
                auto connection = server.connect();
                for (int game = 0; connection && game < Games; ++game)
                    written += RecordStore(connection->database()).write(largeGame(nextId())) ==
                               RecordStore::Outcome::Written;
            });
        }
        for (std::thread& machine : machines)
            machine.join();
        if (written != Machines * Games)
            state.SkipWithError("a machine's games did not all arrive");
    }
    auto check = server.connect();
    QSqlQuery turns(check->database());
    turns.exec("SELECT COUNT(*) FROM turns");
    turns.next();
    state.counters["turns"] = turns.value(0).toDouble();
    state.counters["turns/s"] = benchmark::Counter(Machines * Games * 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(roomOfThirtyIntoOneServer)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
