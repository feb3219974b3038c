// SPDX-License-Identifier: GPL-3.0-or-later
// Games on the real board reach the record: played to the end, or left.
#include "game/board/boardfixture.h"

#include "game/recording/recordobserver.h"

namespace
{

using learning::RecordedGame;
using learning::RecordedSeat;

// Plays games on the board of BoardFixture with a RecordObserver in the game context, and checks
// the RecordedGame it hands over. The observer is set in the constructor, before a test starts a
// board, and its callback collects the games in kept.
class BoardRecord : public BoardFixture
{
protected:
    BoardRecord() { ctx.context().gamesObserver = &observer; }

    // Declared before observer, whose callback appends to it, so it is destroyed later.
    std::vector<RecordedGame> kept;
    RecordObserver observer{[this](const RecordedGame& game) { kept.push_back(game); }};
};

TEST_F(BoardRecord, AGamePlayedToItsEndIsRecordedWithEveryTurn)
{
    writeTextGameset(12);
    setPlayers({QStringLiteral("Ann"), QStringLiteral("Player 2")});
    start(10);
    // One miss and then ten matches make the 11 turns expected below.
    playMiss();
    while (boardOpen())
        playMatch();
    ASSERT_EQ(kept.size(), 1u);
    const RecordedGame& game = kept[0];
    EXPECT_TRUE(game.finished);
    EXPECT_EQ(game.pairCount, 10);
    EXPECT_EQ(game.gamesetTitle, QStringLiteral("Animals"));
    EXPECT_EQ(game.pairs.size(), 10u);
    ASSERT_EQ(game.turns.size(), 11u);
    EXPECT_FALSE(game.turns[0].matched);
    EXPECT_EQ(game.turns[1].seat, 2) << "the miss passed the turn";
    EXPECT_TRUE(game.turns[1].matched);
    ASSERT_EQ(game.seats.size(), 2u);
    // "Player 2" is a name the game gives by default, so that seat is a guest; "Ann" is a profile.
    EXPECT_EQ(game.seats[0].kind, RecordedSeat::Kind::Profile);
    EXPECT_EQ(game.seats[1].kind, RecordedSeat::Kind::Guest);
    // The miss gave seat 2 the turn and a match keeps it, so all ten pairs are its own.
    EXPECT_EQ(game.seats[1].matches, 10);
    for (const learning::RecordedTurn& turn : game.turns) {
        EXPECT_GE(turn.first.place, 1);
        EXPECT_NE(turn.first.place, turn.second.place);
        EXPECT_EQ(turn.matched, turn.first.pair == turn.second.pair);
    }
}

TEST_F(BoardRecord, AGameLeftIsRecordedUnfinishedOnce)
{
    writeTextGameset(10);
    start(10);
    playMatch();
    form->close();
    // Destroys the closed form before counting, so a second record from its destruction would
    // show.
    flushDeletes();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FALSE(kept[0].finished);
    EXPECT_EQ(kept[0].turns.size(), 1u);
    EXPECT_EQ(kept[0].seats[0].matches, 1);
}

} // namespace
