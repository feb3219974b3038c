// SPDX-License-Identifier: GPL-3.0-or-later
// The Leitner boxes kept as games are written, and what is due, on both engines.
#include "learning/practicerecord.h"
#include "learning/recordstore.h"
#include "learning/samplegames.h"
#include "learning/testrecord.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using learning::Engine;
using learning::PairBox;
using learning::PracticeRecord;
using learning::RecordedGame;
using learning::RecordedSeat;
using learning::RecordStore;

enum Pair { A = 1, B = 2, C = 3, Filler = 4 };

struct PairTestOf {
    int seat;
    Pair pair;
    bool success;
};

// A game in which each test is two turns: the pair's first side is shown beside the filler, then
// its second side is turned first and its partner (success) or the filler (failure) next.
RecordedGame gameWith(std::int64_t id, const std::vector<PairTestOf>& tests,
                      QString gamesetDir = QStringLiteral("capitals"))
{
    RecordedGame game = support::sampleGame(id);
    game.gamesetDir = std::move(gamesetDir);
    game.seats = {{RecordedSeat::Kind::Profile, QStringLiteral("Anna"), RecordedSeat::Level::None, 0},
                  {RecordedSeat::Kind::Profile, QStringLiteral("Ben"), RecordedSeat::Level::None, 0},
                  {RecordedSeat::Kind::Guest, QStringLiteral("Player 3"), RecordedSeat::Level::None, 0},
                  {RecordedSeat::Kind::Computer, QStringLiteral("Computer"), RecordedSeat::Level::Hard, 0}};
    game.pairs.push_back({{"T", "filler"}, {"T", "partner"}});
    game.turns.clear();
    for (const PairTestOf& test : tests) {
        const int place = 2 * test.pair;
        game.turns.push_back({test.seat, {test.pair, 1, place - 1, false}, {Filler, 1, 9, false}, false, 800});
        const learning::RecordedCard next =
            test.success ? learning::RecordedCard{test.pair, 1, place - 1, true}
                         : learning::RecordedCard{Filler, 1, 9, true};
        game.turns.push_back({test.seat, {test.pair, 2, place, false}, next, test.success, 800});
    }
    return game;
}

std::int64_t idOf(Pair pair)
{
    return learning::pairId(gameWith(1, {}).pairs.at(pair - 1));
}

class PracticeRecordTest : public testing::TestWithParam<Engine>
{
protected:
    void SetUp() override { record.setUp(); }

    void play(const std::vector<PairTestOf>& tests, const QString& dir = QStringLiteral("capitals"))
    {
        ASSERT_EQ(store.write(gameWith(++nextId, tests, dir)), RecordStore::Outcome::Written);
    }
    PairBox boxOf(const QString& name, Pair pair)
    {
        const auto boxes = practice.boxes(learning::profileKey(name), QStringLiteral("capitals"));
        EXPECT_TRUE(boxes);
        return boxes && boxes->contains(idOf(pair)) ? boxes->at(idOf(pair)) : PairBox{0, 0, 0};
    }
    std::vector<std::int64_t> dueOf(const QString& name)
    {
        return practice.due(learning::profileKey(name), QStringLiteral("capitals")).value_or(
            std::vector<std::int64_t>{-1});
    }

    support::TestRecord record{GetParam()};
    RecordStore store{record.admin()};
    PracticeRecord practice{record.admin()};
    std::int64_t nextId = 100;
};

struct Step {
    std::vector<PairTestOf> tests; // of Anna's game; none: a game that tests nothing
    PairBox a;               // pair A's box afterwards: box, streak, due at game
    bool aDue;
    bool aKnown;
};

// Pair A through Anna's games of one gameset.
TEST_P(PracticeRecordTest, BoxesMoveAndComeDueAsTheGamesGoBy)
{
    const Step steps[] = {
        {{{1, A, false}}, {1, 0, 1}, true, false},  // game 1: box 1, due at once
        {{{1, A, true}}, {2, 1, 3}, false, false},  // 2: one further game to wait
        {{}, {2, 1, 3}, true, false},               // 3
        {{{1, A, true}}, {3, 2, 6}, false, false},  // 4: two to wait
        {{}, {3, 2, 6}, false, false},              // 5
        {{}, {3, 2, 6}, true, false},               // 6
        {{{1, A, true}}, {4, 3, 11}, false, true},  // 7: known after three in a row
        {{{1, A, true}}, {5, 4, 16}, false, true},  // 8: eight to wait from the top box
        {{{1, A, true}}, {5, 5, 17}, false, true},
        {{{1, A, false}}, {1, 0, 10}, true, false}, // 10: a failure, back to box 1, unknown
        {{{1, A, true}, {1, A, false}}, {1, 0, 11}, true, false}, // 11: the last test counts
    };
    int game = 0;
    for (const Step& step : steps) {
        ++game;
        play(step.tests);
        EXPECT_EQ(practice.gamesPlayed(learning::profileKey("anna"), "capitals"), game);
        const PairBox a = boxOf("Anna", A);
        EXPECT_EQ(a, step.a) << "game " << game << ": box " << a.box << " streak " << a.streak
                             << " due at " << a.dueAtGame;
        const std::vector<std::int64_t> due = dueOf("Anna");
        EXPECT_EQ(std::find(due.begin(), due.end(), idOf(A)) != due.end(), step.aDue)
            << "game " << game;
        EXPECT_EQ(practice.knownCount(learning::profileKey("Anna"), "capitals", {idOf(A), idOf(B)}),
                  step.aKnown ? 1 : 0)
            << "game " << game;
    }
}

// Due pairs come lowest box first; a pair never tested has no box and is not due.
TEST_P(PracticeRecordTest, DuePairsComeLowestBoxFirst)
{
    play({{1, B, true}, {1, A, false}});
    play({});
    EXPECT_EQ(dueOf("Anna"), (std::vector<std::int64_t>{idOf(A), idOf(B)}));
    EXPECT_EQ(boxOf("Anna", C), (PairBox{0, 0, 0}));
}

// Each person at the table learns from their own turns; guests and computers learn nothing;
// another gameset is counted apart.
TEST_P(PracticeRecordTest, EachProfileLearnsFromItsOwnTurnsOfTheGameset)
{
    play({{1, A, true}, {2, A, false}, {3, B, false}, {4, C, false}});
    play({{2, B, true}}, QStringLiteral("animals"));
    EXPECT_EQ(boxOf("Anna", A), (PairBox{2, 1, 2}));
    EXPECT_EQ(boxOf("Ben", A), (PairBox{1, 0, 1}));
    EXPECT_EQ(boxOf("Ben", B), (PairBox{0, 0, 0}));
    EXPECT_EQ(boxOf("Anna", B), (PairBox{0, 0, 0}));
    EXPECT_EQ(boxOf("Anna", C), (PairBox{0, 0, 0}));
    EXPECT_EQ(practice.gamesPlayed(learning::profileKey("Ben"), "capitals"), 1);
    EXPECT_EQ(practice.gamesPlayed(learning::profileKey("Ben"), "animals"), 1);
    EXPECT_EQ(practice.gamesPlayed(learning::profileKey("Player 3"), "capitals"), 0);
    const auto animals = practice.boxes(learning::profileKey("Ben"), "animals");
    ASSERT_TRUE(animals);
    EXPECT_EQ(animals->at(idOf(B)), (PairBox{2, 1, 2}));
}

// A second write of a game moves no box and counts no game.
TEST_P(PracticeRecordTest, ASecondWriteOfAGameLearnsNothing)
{
    const RecordedGame game = gameWith(7, {{1, A, true}});
    ASSERT_EQ(store.write(game), RecordStore::Outcome::Written);
    ASSERT_EQ(store.write(game), RecordStore::Outcome::AlreadyThere);
    EXPECT_EQ(practice.gamesPlayed(learning::profileKey("Anna"), "capitals"), 1);
    EXPECT_EQ(boxOf("Anna", A), (PairBox{2, 1, 2}));
}

// The deal for a record: Anna's missed pair first, then the pairs she never met, then the rest.
TEST_P(PracticeRecordTest, TheDealTakesDuePairsThenNewOnes)
{
    play({{1, A, false}, {1, B, true}});
    const std::optional<learning::PracticeHistory> anna =
        practice.history(learning::profileKey("Anna"), QStringLiteral("capitals"));
    ASSERT_TRUE(anna);
    const std::int64_t newPair = learning::pairId({{"T", "Italy"}, {"T", "Rome"}});
    const std::vector<std::int64_t> gameset = {idOf(B), idOf(C), newPair, idOf(A)};
    const auto first = [](int lo, int) { return lo; };
    EXPECT_EQ(learning::practicePairs(3, gameset, {*anna}, first), (std::vector<int>{4, 3, 1}));
    const std::optional<learning::PracticeHistory> stranger =
        practice.history(learning::profileKey("Zoë"), QStringLiteral("capitals"));
    ASSERT_TRUE(stranger);
    EXPECT_EQ(learning::practicePairs(3, gameset, {*stranger}, first), (std::vector<int>{1, 2, 3}));
}

// A profile's game that names no gameset folder is still written and counted.
TEST_P(PracticeRecordTest, AGameNamingNoFolderIsWritten)
{
    play({{1, A, true}}, QString());
    EXPECT_EQ(practice.gamesPlayed(learning::profileKey("Anna"), QStringLiteral("")), 1);
}

// A record made before the practice schedule keeps its games and gains the schedule's tables.
TEST_P(PracticeRecordTest, ARecordWithoutTheScheduleKeepsItsGames)
{
    const RecordedGame game = support::sampleGame();
    ASSERT_EQ(store.write(game), RecordStore::Outcome::Written);
    ASSERT_TRUE(record.run({QStringLiteral("DROP TABLE pair_boxes"),
                            QStringLiteral("DROP TABLE practice_games"),
                            QStringLiteral("DELETE FROM schema_version WHERE version = 3")}));
    ASSERT_EQ(learning::schemaVersion(record.admin()), 2);
    EXPECT_TRUE(learning::migrateSchema(record.admin()));
    EXPECT_EQ(learning::schemaVersion(record.admin()), 3);
    EXPECT_EQ(store.read(game.id), game);
    play({{1, A, true}});
    EXPECT_EQ(boxOf("Anna", A), (PairBox{2, 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(BothEngines, PracticeRecordTest,
                         testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& info) { return support::engineName(info.param); });

} // namespace
