// SPDX-License-Identifier: GPL-3.0-or-later
// Intermittent reshuffles after every tenth turn.
#include "boardfixture.h"

#include <algorithm>

// Plays whole turns on a test clock and checks when the cards are gathered, how long the reshuffle
// label stays and what follows it. The two helpers read the board in two ways: sorted contents
// tell which cards lie there, contents by place tell where. Equal contents with different places
// mean that the cards moved and none was lost or swapped.
class Reshuffle : public BoardFixture
{
protected:
    // The contents of the cards on the board, sorted.
    QList<QByteArray> contentsOnBoard() const
    {
        QList<QByteArray> contents;
        for (int i = 1; i <= 20; ++i) {
            if (isOnBoard(i))
                contents.append(form->director().deck().card(i).content);
        }
        std::sort(contents.begin(), contents.end());
        return contents;
    }
    // The content at each place, empty where no card lies.
    QList<QByteArray> placesSnapshot() const
    {
        QList<QByteArray> places;
        // Empty places keep their entry, so index i - 1 stands for place i in two snapshots and
        // they compare place by place.
        for (int i = 1; i <= 20; ++i)
            places.append(isOnBoard(i) ? form->director().deck().card(i).content : QByteArray());
        return places;
    }
};

TEST_F(Reshuffle, TwoPlayersMissOnTheTenthAndTwentiethTurns)
{
    writeTextGameset(10);
    setPlayers({"Ann", "Bob"});
    ctx.state.IntermittentShuffle = true;
    start(10);
    // Misses leave all 20 cards on the board, so the game cannot end. Round 1 covers turns 1 to 10
    // and round 2 turns 11 to 20.
    for (int round = 1; round <= 2; ++round) {
        for (int turn = 1; turn <= 9; ++turn)
            playMiss();
        ASSERT_EQ(playedMatching("_reshuff").size(), round - 1);
        const QString before = label("Label2");
        const QList<QByteArray> contents = contentsOnBoard();
        const QList<QByteArray> places = placesSnapshot();

        // The tenth turn is clicked by hand, since the clock has to stop in the middle of it.
        const int a = firstOnBoard();
        click(a);
        click(nonPartnerOf(a));
        ctx.clock.advance(801 + 300);
        EXPECT_EQ(played().last(), QStringLiteral("_reshuff.wav"));
        EXPECT_TRUE(labelVisible("labReShuffle"));
        EXPECT_EQ(label("labReShuffle"), QStringLiteral("Reshuffling"));
        EXPECT_EQ(firstOnBoard(), 0) << "every card is gathered";
        EXPECT_EQ(label("Label2"), before);
        // The checks at 1299 ms and one tick later pin the end of the label to the millisecond.
        ctx.clock.advance(1299);
        EXPECT_TRUE(labelVisible("labReShuffle"));
        ctx.clock.advance(1);
        EXPECT_FALSE(labelVisible("labReShuffle"));
        EXPECT_EQ(played().last(), QStringLiteral("_chng.wav"));
        EXPECT_NE(label("Label2"), before) << "the turn passes once the cards are back";
        EXPECT_EQ(contentsOnBoard(), contents);
        EXPECT_NE(placesSnapshot(), places) << "the cards lie at new places";
        for (int i = 1; i <= 20; ++i)
            EXPECT_EQ(form->cardControl(i)->picture().cacheKey(), form->cardCover().cacheKey());
        ctx.clock.advance(599);
        EXPECT_FALSE(turnIsOpen());
        ctx.clock.advance(1);
        EXPECT_TRUE(turnIsOpen());
    }
}

TEST_F(Reshuffle, OnePlayerMatchOnTheTenthTurnKeepsTheTurn)
{
    writeTextGameset(10);
    ctx.state.IntermittentShuffle = true;
    start(10);
    for (int turn = 1; turn <= 9; ++turn)
        playMiss();
    const int a = firstOnBoard();
    click(a);
    click(form->director().partnerOnBoard(a));
    ctx.clock.advance(601);
    EXPECT_EQ(form->director().timerFunction(), Step::AfterMatch);
    ctx.clock.advance(899);
    EXPECT_FALSE(labelVisible("labReShuffle"));
    ctx.clock.advance(1);
    EXPECT_TRUE(labelVisible("labReShuffle"));
    // Emptied while the label shows, so the list checked below holds just what plays as the cards
    // come back.
    ctx.sound.clear();
    ctx.clock.advance(800);
    EXPECT_FALSE(labelVisible("labReShuffle"));
    EXPECT_TRUE(played().isEmpty()) << "no change of player";
    EXPECT_EQ(label("Label2"), QStringLiteral("Go, Ann"));
    EXPECT_EQ(contentsOnBoard().size(), 18);
    ctx.clock.advance(1);
    EXPECT_TRUE(turnIsOpen());
}

TEST_F(Reshuffle, NeverWithoutTheOptionNorOnTheMatchThatEndsTheGame)
{
    writeTextGameset(10);
    start(10);
    for (int turn = 1; turn <= 12; ++turn)
        playMiss();
    EXPECT_TRUE(playedMatching("_reshuff").isEmpty());
    delete form.data();

    ctx.state.IntermittentShuffle = true;
    // The state outlives the deleted form, so the count is set back by hand for the second game.
    ctx.state.Seats[1].matches = 0;
    start(10);
    // Each match takes one of the ten pairs, so the tenth turn, when a reshuffle would be due, is
    // the one that empties the board.
    while (boardOpen())
        playMatch();
    EXPECT_TRUE(playedMatching("_reshuff").isEmpty());
    EXPECT_EQ(ctx.screens.calls(), QStringList{QStringLiteral("showOneStatForm")});
}
