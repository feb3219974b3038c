// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/recording/recordobserver.h"

#include <gtest/gtest.h>

namespace
{

using learning::RecordedCard;
using learning::RecordedGame;
using learning::RecordedSeat;
using learning::RecordedTurn;

// Turns a finished or abandoned MatchRecord into the RecordedGame that is stored, and checks the
// result field by field. The tests share one hand-written match, twoPairGame, and change only what
// their case needs. Two of them call recordedGame directly; the last goes through RecordObserver,
// which passes the converted game to its callback when the game ends. The match names cards by
// item number, while the recorded game names them by pair, side and place.
records::Item item(const char* type, const char* content)
{
    return {QByteArray(type), QByteArray(content)};
}

Seat person(const char* name)
{
    // People get a level here too, though it means nothing for them: the recorded seat must come
    // out with Level::None.
    return {QString::fromUtf8(name), Seat::Kind::Person, Seat::Level::Medium, 0};
}

// A game of two pairs out of a gameset of three: pairs 3 (items 5, 6) and 1 (items 1, 2) dealt.
MatchRecord twoPairGame()
{
    MatchRecord match;
    match.id = QUuid::fromString(QStringLiteral("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"));
    match.setup.gameset.title = QStringLiteral("Capitals");
    match.setup.gameset.directory = QStringLiteral("capitals");
    match.setup.gameset.itemsHash = "ab12";
    // Items count from 1 and two neighbours make a pair: items 1 and 2 are pair 1, items 5 and 6
    // pair 3. Pair 2 is not dealt and must not appear in the recorded game.
    match.setup.gameset.records = {item("T", "France"), item("T", "Paris"),    item("P", "dog.gif"),
                                   item("S", "bark.wav"), item("T", "Spain"), item("P", "madrid.jpg")};
    match.setup.pairCount = 2;
    match.setup.reshuffle = true;
    match.setup.speech.on = true;
    match.setup.seats = {person("Anna"), {QStringLiteral("Computer"), Seat::Kind::Computer, Seat::Level::Hard, 0}};
    match.startedAt = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC);
    match.endedAt = match.startedAt.addSecs(40);
    match.end = MatchRecord::End::AllPairsFound;
    // places 1..4 hold items 6, 1, 5, 2
    match.cards = {{6, 1, true}, {1, 0, true}, {5, 1, true}, {2, 0, true}};
    // Two reveals for each turn below, in the same order. Item 6 at place 1 is turned twice, so
    // its second reveal is marked true, as is that of item 1.
    match.reveals = {{1, 1, 6, false, 900},  {1, 2, 1, false, 1500}, {2, 3, 5, false, 4000},
                     {2, 1, 6, true, 5200},  {2, 2, 1, true, 7000},  {2, 4, 2, false, 7600}};
    // Seat, the two items, whether they matched, then whether each card had been seen before. In
    // the second turn item 5 is new and item 6 is known.
    match.turns = {{1, 6, 1, false, false, false, 1500},
                   {2, 5, 6, true, false, true, 1300},
                   {2, 1, 2, true, true, false, 1100}};
    // By seat: none for Anna, both pairs for the computer.
    match.matches = {0, 2};
    return match;
}

TEST(RecordObserver, AGameBecomesTheRecordsRows)
{
    const RecordedGame game = recordedGame(twoPairGame(), defaultPlayerNames());
    // The start in milliseconds moved up 20 bits, with the low 20 bits of the id's first group,
    // 0f1e2d3c, below it: e2d3c. The sum stays well within 63 bits.
    EXPECT_EQ(game.id, (std::int64_t(1'800'000'000'000) << 20) | 0xe2d3c);
    EXPECT_EQ(game.startedMs, 1'800'000'000'000);
    EXPECT_EQ(game.endedMs, 1'800'000'040'000);
    EXPECT_TRUE(game.finished);
    EXPECT_EQ(game.gamesetTitle, QStringLiteral("Capitals"));
    EXPECT_EQ(game.gamesetHash, QStringLiteral("ab12"));
    EXPECT_TRUE(game.reshuffle);
    EXPECT_TRUE(game.speech);
    EXPECT_FALSE(game.timed);
    EXPECT_EQ(game.seats, (std::vector<RecordedSeat>{
                              {RecordedSeat::Kind::Profile, "Anna", RecordedSeat::Level::None, 0},
                              {RecordedSeat::Kind::Computer, "Computer", RecordedSeat::Level::Hard, 2}}));
    // The game's pairs in the order the deal met them, each with its two sides.
    EXPECT_EQ(game.pairs, (std::vector<learning::PairSides>{{{"T", "Spain"}, {"P", "madrid.jpg"}},
                                                             {{"T", "France"}, {"T", "Paris"}}}));
    // Pairs are numbered as in game.pairs, not as in the gameset. Item 6 is the second side of
    // Spain, the first pair met, and lies at place 1, which gives {1, 2, 1}; item 1 is the first
    // side of France at place 2, which gives {2, 1, 2}.
    EXPECT_EQ(game.turns, (std::vector<RecordedTurn>{
                              {1, RecordedCard{1, 2, 1, false}, RecordedCard{2, 1, 2, false}, false, 1500},
                              {2, RecordedCard{1, 1, 3, false}, RecordedCard{1, 2, 1, true}, true, 1300},
                              {2, RecordedCard{2, 1, 2, true}, RecordedCard{2, 2, 4, false}, true, 1100}}));
}

// The names a seat has when nobody typed one, in any language the game speaks, are guests.
TEST(RecordObserver, DefaultNamesInEveryLanguageAreGuests)
{
    // Case and outer spaces do not count, and an empty name is a guest too. "Player 5" is no
    // default name, so it stays a profile, as does a number written as a word.
    const struct {
        const char* name;
        RecordedSeat::Kind kind;
    } cases[] = {
        {"Player 3", RecordedSeat::Kind::Guest},   {"Spieler 2", RecordedSeat::Kind::Guest},
        {"joueur 1", RecordedSeat::Kind::Guest},   {" Jugador 4 ", RecordedSeat::Kind::Guest},
        {"", RecordedSeat::Kind::Guest},           {"Player 5", RecordedSeat::Kind::Profile},
        {"Player One", RecordedSeat::Kind::Profile}, {"Zoë", RecordedSeat::Kind::Profile},
    };
    const QStringList defaults = defaultPlayerNames();
    for (const auto& entry : cases) {
        MatchRecord match = twoPairGame();
        match.setup.seats[0] = person(entry.name);
        EXPECT_EQ(recordedGame(match, defaults).seats[0].kind, entry.kind) << entry.name;
    }
}

// Left after a first card: unfinished, the half turn not counted.
TEST(RecordObserver, AGameLeftIsRecordedUnfinished)
{
    MatchRecord match = twoPairGame();
    match.end = MatchRecord::End::Left;
    // With the last reveal gone as well, five are left for two turns: the fifth is the first card
    // of a turn that never ended.
    match.turns.removeLast();
    match.reveals.removeLast();
    match.matches = {0, 1};
    std::vector<RecordedGame> kept;
    RecordObserver observer([&](const RecordedGame& game) { kept.push_back(game); });
    // A turn that starts hands nothing over; the game reaches the callback with GameEnded.
    observer.observe(sessionevent::TurnStarted{2, "Computer", 1, 7000});
    EXPECT_TRUE(kept.empty());
    observer.observe(sessionevent::GameEnded{match, 8000});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FALSE(kept[0].finished);
    EXPECT_EQ(kept[0].turns.size(), 2u);
    EXPECT_EQ(kept[0].seats[1].matches, 1);
}

} // namespace
