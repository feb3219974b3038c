// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games on the board: turns, scores, players, the countdown and the end.
#include "boardfixture.h"

#include <QAccessible>
#include <QMenu>

namespace
{

// Plays turns on the board and checks the exact step, sound, label and screen at each point of
// game time. A test writes a gameset, sets players and limit, and calls start(); clicks then set
// off a chain of director steps that moves on only as the manual clock is advanced. Many checks
// come in pairs, one a millisecond before a change and one on it, so a delay that is off by one
// fails. When a game ends the form deletes itself later, so flushDeletes() comes before a check
// that `form` is gone.
const QString Place = QStringLiteral("_place.wav");

} // namespace

class Game : public BoardFixture
{
};

// A match runs like this from the second click: evaluated at 1 ms, pair off at 601, next turn set
// at 701, open at 702. A miss by a lone player: evaluated at 1, turned back at 801, next turn set
// at 821, open at 822.
TEST_F(Game, OnePlayerPlaysEveryPairWithExactStepsAndSounds)
{
    writeTextGameset(10);
    start(10);
    EXPECT_EQ(label("Label1"), QStringLiteral("Category:  Animals"));
    EXPECT_EQ(label("Label2"), QStringLiteral("Go, Ann"));
    EXPECT_EQ(label("Label3"), QStringLiteral("Matches:"));
    EXPECT_EQ(label("Label4"), QStringLiteral("0"));
    EXPECT_FALSE(labelVisible("labTimeDisplay"));
    ASSERT_TRUE(turnIsOpen());

    // A match: the faces stay 600 ms, the pair leaves, 100 ms later the next turn opens.
    const int first = firstOnBoard();
    const int second = form->director().partnerOnBoard(first);
    click(first);
    EXPECT_EQ(played().last(), QStringLiteral("_swipe1.wav"));
    click(first);
    EXPECT_EQ(form->director().firstCard(), first) << "the first card again does nothing";
    // One turned card does not make the turn run; that starts with the second.
    EXPECT_FALSE(form->isTurnRunning());
    EXPECT_FALSE(form->cardText(first)->isHidden());
    EXPECT_EQ(form->cardText(first)->text(), QString::fromLatin1(form->director().deck().card(first).content));
    click(second);
    EXPECT_EQ(played().last(), QStringLiteral("_swipe1.wav")) << "a matching card plays nothing";
    EXPECT_EQ(form->director().timerFunction(), Step::Evaluate);
    ctx.clock.advance(1);
    EXPECT_EQ(played().last(), QStringLiteral("_match1a.wav"));
    EXPECT_EQ(form->director().timerFunction(), Step::TakePairOff);
    ctx.clock.advance(599);
    EXPECT_TRUE(isOnBoard(first));
    ctx.clock.advance(1);
    EXPECT_FALSE(isOnBoard(first));
    EXPECT_FALSE(isOnBoard(second));
    EXPECT_EQ(played().last(), QStringLiteral("_match2.wav"));
    EXPECT_EQ(label("Label4"), QStringLiteral("1"));
    EXPECT_EQ(form->director().timerFunction(), Step::AfterMatch);
    ctx.clock.advance(100);
    EXPECT_EQ(form->director().timerFunction(), Step::NextTurn);
    EXPECT_FALSE(turnIsOpen());
    ctx.clock.advance(1);
    EXPECT_TRUE(turnIsOpen());

    // With the match above this makes three in a row, which the miss below interrupts; the list of
    // match sounds at the end depends on it.
    playMatch();
    playMatch();

    // A miss: both faces show for 800 ms, turn back with "_miss.wav", 20 ms to the next turn.
    const int a = firstOnBoard();
    const int b = nonPartnerOf(a);
    click(a);
    click(b);
    EXPECT_EQ(played().last(), QStringLiteral("_swipe2.wav"));
    ctx.clock.advance(1);
    EXPECT_EQ(form->director().timerFunction(), Step::TurnBack);
    ctx.clock.advance(799);
    EXPECT_FALSE(form->cardText(a)->isHidden());
    ctx.clock.advance(1);
    EXPECT_TRUE(form->cardText(a)->isHidden());
    // Copies of a pixmap share their cache key, so this shows that the card has the cover itself
    // without comparing pixels.
    EXPECT_EQ(form->cardControl(a)->picture().cacheKey(), form->cardCover().cacheKey());
    EXPECT_EQ(played().last(), QStringLiteral("_miss.wav"));
    EXPECT_EQ(form->director().timerFunction(), Step::AfterMiss);
    ctx.clock.advance(20);
    EXPECT_EQ(form->director().timerFunction(), Step::NextTurn);
    ctx.clock.advance(1);
    EXPECT_TRUE(turnIsOpen());
    EXPECT_EQ(ctx.state.CardMissCounts[a], 1);
    EXPECT_EQ(ctx.state.CardMissCounts[b], 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(child("status"))->text(QAccessible::Name),
              QStringLiteral("No match. Go, Ann."))
        << "screen readers hear the miss as the next turn opens";

    for (int pair = 4; pair <= 9; ++pair)
        playMatch();
    const int last = firstOnBoard();
    click(last);
    click(form->director().partnerOnBoard(last));
    // 1 ms to the evaluation and 600 ms with the faces up. After the last pair another 600 ms pass
    // before the results, in place of the 100 ms before a next turn.
    ctx.clock.advance(601); // evaluated, pair taken off
    EXPECT_EQ(played().last(), QStringLiteral("_match2.wav"));
    ctx.clock.advance(599);
    EXPECT_TRUE(ctx.screens.calls().isEmpty());
    ctx.clock.advance(1);
    EXPECT_EQ(ctx.screens.calls(), QStringList{QStringLiteral("showOneStatForm")});
    flushDeletes();
    EXPECT_TRUE(form.isNull());

    // Three matches, a miss, then seven matches: the miss sends the sound back to "a", and from
    // the fifth match in a row on it stays at "e".
    EXPECT_EQ(playedMatching(QStringLiteral("_match1")),
              (QStringList{"_match1a.wav", "_match1b.wav", "_match1c.wav", "_match1a.wav",
                           "_match1b.wav", "_match1c.wav", "_match1d.wav", "_match1e.wav",
                           "_match1e.wav", "_match1e.wav"}));
    EXPECT_EQ(ctx.state.Seats[1].matches, 10);
    // Cards that took part in no miss are also expected at 1, and the two that missed stay at 1,
    // so the 20 places add up to the total of 20 below.
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(ctx.state.CardMissCounts[i], 1) << i;
    const MatchRecord& shown = ctx.screens.shownGame;
    EXPECT_EQ(shown.setup.seats.size(), 1);
    EXPECT_EQ(shown.matchesOf(1), 10) << "the results screen is handed the game played";
    EXPECT_EQ(shown.missTotal(), 20);
    // A request with an empty path is how the board stops the sound; a game that is played out
    // must not send one, or its last sound would be cut.
    EXPECT_FALSE(ctx.sound.requests().last().path.isEmpty()) << "the end leaves the sound alone";
}

TEST_F(Game, DealLaysEveryCardWithItsClickAndPauseThenGivesTheFirstTurn)
{
    struct Case {
        int pairCount;
        int pauseMs; // the pauses add up to 1.2 s, 1.35 s and 1.26 s
    };
    for (const Case c : {Case{10, 60}, Case{15, 45}, Case{21, 30}}) {
        SCOPED_TRACE(c.pairCount);
        writeTextGameset(c.pairCount);
        // The sounds of the size before would otherwise be counted as cards of this deal.
        ctx.sound.clear();
        open(c.pairCount);
        for (int i = 1; i <= 2 * c.pairCount; ++i)
            ASSERT_TRUE(form->cardControl(i)->picture().isNull());
        // Taken before the deal and compared after it: an unchanged total means that the deal
        // never blocked the program while waiting.
        const int waitedBefore = ctx.clock.busyWaitTotal();
        ctx.clock.advance(99);
        EXPECT_TRUE(played().isEmpty());
        ctx.clock.advance(1);
        EXPECT_EQ(played().count(Place), 1);
        // Card n is laid at 100 + (n - 1) * pauseMs. With ten pairs the twentieth comes at 1240,
        // its pause ends at 1300 and the game opens at 1400.
        for (int laid = 2; laid <= 2 * c.pairCount; ++laid) {
            ctx.clock.advance(c.pauseMs - 1);
            ASSERT_EQ(played().count(Place), laid - 1);
            ctx.clock.advance(1);
            ASSERT_EQ(played().count(Place), laid);
        }
        ctx.clock.advance(c.pauseMs); // the last card's pause
        EXPECT_EQ(ctx.clock.busyWaitTotal(), waitedBefore) << "the deal waits on a timer";
        for (int i = 1; i <= 2 * c.pairCount; ++i) {
            EXPECT_EQ(form->cardControl(i)->picture().cacheKey(), form->cardCover().cacheKey());
            EXPECT_FALSE(form->cardControl(i)->isEnabled()) << "cards wait for the game to open";
        }
        ctx.clock.advance(99);
        EXPECT_TRUE(label("Label1").isEmpty());
        ctx.clock.advance(1);
        EXPECT_EQ(played().last(), QStringLiteral("_chng.wav"));
        EXPECT_EQ(label("Label1"), QStringLiteral("Category:  Animals"));
        for (int i = 1; i <= 2 * c.pairCount; ++i)
            EXPECT_TRUE(form->cardControl(i)->isEnabled());
        // Deleted at once, so the next size starts without a board left over.
        delete form.data();
    }
}

TEST_F(Game, ClosingDuringTheDealStopsItAtOnce)
{
    writeTextGameset(10);
    open(10);
    // The first card is laid at 100 ms and the second 60 ms later.
    ctx.clock.advance(100 + 60);
    ASSERT_EQ(played().count(Place), 2);
    form->close();
    flushDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(ctx.sound.requests().last().path.isEmpty()) << "the board's sound is stopped";
    // The other 18 cards would need 18 * 60 = 1080 ms, so a timer still running would show in the
    // count.
    ctx.clock.advance(2000);
    EXPECT_EQ(played().count(Place), 2);
}

TEST_F(Game, ThreePlayersPassTheTurnOnMissesAndKeepItOnMatches)
{
    writeTextGameset(10);
    setPlayers({"Ann", "Bob", "Cy"});
    start(10);
    EXPECT_EQ(label("Label2"), QStringLiteral("Go, Ann"));
    playMatch();
    EXPECT_EQ(label("Label2"), QStringLiteral("Go, Ann"));
    EXPECT_EQ(label("Label4"), QStringLiteral("1"));

    // A miss with several players: 300 ms after turning back the turn passes, 600 ms to play.
    const int a = firstOnBoard();
    click(a);
    click(nonPartnerOf(a));
    // 1 ms to the evaluation and 800 ms with both faces up, which is when the cards turn back.
    ctx.clock.advance(801);
    EXPECT_EQ(form->director().timerFunction(), Step::AfterMiss);
    // Leaves the sound of the change of player alone in the list, and later keeps Ann's match
    // sound out of the check of Bob's streak.
    ctx.sound.clear();
    ctx.clock.advance(299);
    EXPECT_EQ(label("Label2"), QStringLiteral("Go, Ann"));
    ctx.clock.advance(1);
    EXPECT_EQ(label("Label2"), QStringLiteral("Go, Bob"));
    EXPECT_EQ(label("Label4"), QStringLiteral("0"));
    EXPECT_EQ(played(), QStringList{QStringLiteral("_chng.wav")});
    ctx.clock.advance(599);
    EXPECT_FALSE(turnIsOpen());
    ctx.clock.advance(1);
    EXPECT_TRUE(turnIsOpen());

    playMatch();
    playMatch();
    EXPECT_EQ(label("Label2"), QStringLiteral("Go, Bob"));
    EXPECT_EQ(label("Label4"), QStringLiteral("2"));
    EXPECT_EQ(playedMatching("_match1"), (QStringList{"_match1a.wav", "_match1b.wav"}))
        << "a change of player starts the streak again";
    playMiss();
    EXPECT_EQ(label("Label2"), QStringLiteral("Go, Cy"));
    playMiss();
    EXPECT_EQ(label("Label2"), QStringLiteral("Go, Ann"));
    // The match from Ann's first turn: the label shows the count of the player whose turn it is.
    EXPECT_EQ(label("Label4"), QStringLiteral("1"));
    // Matches keep the turn, so Ann takes the seven pairs that are left.
    while (boardOpen())
        playMatch();
    flushDeletes();
    EXPECT_EQ(ctx.screens.calls(), QStringList{QStringLiteral("showStatsForm")});
    EXPECT_EQ(ctx.state.Seats[1].matches + ctx.state.Seats[2].matches + ctx.state.Seats[3].matches,
              10);
    // The record handed to the results screen and the seats in the shared state must agree for
    // every player.
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_EQ(ctx.screens.shownGame.matchesOf(seat), ctx.state.Seats[seat].matches) << seat;
}

// Ann matches all ten pairs and so keeps the turn to the end. `CurrentPlayer` stays at 1 in the
// state that outlives the board, and the next game starts from it with Bob.
TEST_F(Game, SecondGameStartsWithThePlayerAfterTheLastTurn)
{
    writeTextGameset(10);
    setPlayers({"Ann", "Bob"});
    start(10);
    for (int pair = 1; pair <= 10; ++pair)
        playMatch();
    // The 600 ms between the last pair leaving and the results.
    ctx.clock.advance(600);
    flushDeletes();
    ASSERT_TRUE(form.isNull());
    EXPECT_EQ(ctx.state.CurrentPlayer, 1);

    setPlayers({"Ann", "Bob"});
    start(10, 12);
    EXPECT_EQ(label("Label2"), QStringLiteral("Go, Bob"));
}

TEST_F(Game, TimedGameCountsDownWarnsAndEndsOnTime)
{
    writeTextGameset(10);
    setTimed(QStringLiteral("0:15"));
    start(10);
    EXPECT_EQ(label("Label1"), QStringLiteral("TIMED Category:  Animals"));
    EXPECT_EQ(label("Label2"), QStringLiteral("HURRY, Ann"));
    EXPECT_TRUE(labelVisible("labTimeDisplay"));
    EXPECT_EQ(label("labTimeDisplay"), QStringLiteral("0:15"));

    ctx.clock.advance(1000);
    EXPECT_EQ(label("labTimeDisplay"), QStringLiteral("0:14"));
    ctx.clock.advance(3000);
    EXPECT_EQ(label("labTimeDisplay"), QStringLiteral("0:11"));
    // A card turned just before the fifth tick: the warning must not cut its sound.
    ctx.clock.advance(950);
    click(firstOnBoard());
    ctx.sound.clear();
    ctx.clock.advance(50);
    EXPECT_EQ(label("labTimeDisplay"), QStringLiteral("0:10"));
    // requested() lists what was asked for and played() what was accepted, so together they show a
    // warning that was asked for and refused.
    EXPECT_EQ(ctx.sound.requested(), QStringList{QStringLiteral("_warn1.wav")});
    EXPECT_TRUE(played().isEmpty()) << "refused while the card's sound plays";

    // Nine more ticks from 0:10. The card still turned does not hold up the countdown.
    ctx.clock.advance(9000);
    EXPECT_EQ(label("labTimeDisplay"), QStringLiteral("0:01"));
    ctx.clock.advance(1000);
    EXPECT_EQ(label("labTimeDisplay"), QStringLiteral("0:00"));
    EXPECT_EQ(played().last(), QStringLiteral("_time.wav"));
    EXPECT_EQ(form->director().timerFunction(), Step::TimeUp);
    for (int i = 1; i <= 20; ++i)
        EXPECT_FALSE(form->cardControl(i)->isEnabled());
    // The board stays up for 1600 ms after the time has run out, with its cards disabled, before
    // the results open.
    ctx.clock.advance(1599);
    EXPECT_TRUE(ctx.screens.calls().isEmpty());
    ctx.clock.advance(1);
    EXPECT_EQ(ctx.screens.calls(), QStringList{QStringLiteral("showTimedGameForm")});
    flushDeletes();
    EXPECT_TRUE(form.isNull());
}

// The counterpart to the refused warning: the same fifth tick, but with no card turned just before
// it.
TEST_F(Game, TimedWarningPlaysWhenNothingElseDoes)
{
    writeTextGameset(10);
    setTimed(QStringLiteral("0:15"));
    start(10);
    ctx.clock.advance(5000);
    EXPECT_EQ(played().last(), QStringLiteral("_warn1.wav"));
}

TEST_F(Game, LonePlayerFindingTheLastPairStopsTheClockAndSeesTheTimedResults)
{
    writeTextGameset(10);
    setTimed(QStringLiteral("1:00"));
    start(10);
    for (int pair = 1; pair <= 9; ++pair)
        playMatch();
    const int last = firstOnBoard();
    click(last);
    click(form->director().partnerOnBoard(last));
    // The evaluation of the last pair stops the countdown, before the pair has even left the
    // board.
    ctx.clock.advance(1);
    const QString stopped = label("labTimeDisplay");
    // 600 ms with the faces up and 600 ms to the results: more than a second, so a countdown still
    // running would have changed the label.
    ctx.clock.advance(1200);
    EXPECT_EQ(label("labTimeDisplay"), stopped);
    EXPECT_EQ(ctx.screens.calls(), QStringList{QStringLiteral("showTimedGameForm")});
}

TEST_F(Game, ExitAsksFirstAndTheCloseBoxDoesNot)
{
    writeTextGameset(10);
    start(10);
    // Leaves one card turned, so that answering No can be seen to keep the turn as it was.
    click(firstOnBoard());
    auto* exit = form->findChild<QAction*>(QStringLiteral("mnuExit"));
    ASSERT_NE(exit, nullptr);
    // The answer has to be set before the action is triggered, as the question is asked and
    // answered inside trigger().
    ctx.messages.expect(platform::MessageButton::No);
    exit->trigger();
    ASSERT_EQ(ctx.messages.shown().size(), 1);
    const platform::MessageRequest& question = ctx.messages.last();
    EXPECT_EQ(question.text, QStringLiteral("Are you sure you want to exit?"));
    EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(question.defaultButton, platform::MessageButton::No);
    EXPECT_EQ(question.icon, platform::MessageIcon::None);
    EXPECT_TRUE(question.title.isEmpty());
    flushDeletes();
    ASSERT_FALSE(form.isNull());
    EXPECT_NE(form->director().firstCard(), 0) << "the turn goes on";

    ctx.messages.expect(platform::MessageButton::Yes);
    exit->trigger();
    flushDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(ctx.sound.requests().last().path.isEmpty());
    EXPECT_TRUE(ctx.screens.calls().isEmpty());

    // A second board for the close box. The number of messages is still 2 afterwards, both from
    // the Exit item, so closing the window asked nothing.
    start(10);
    form->close();
    flushDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(ctx.messages.shown().size(), 2);
}

TEST_F(Game, NewGameAsksFirstThenOpensAFreshLauncherBeforeTheBoardCloses)
{
    writeTextGameset(10);
    start(10);
    click(firstOnBoard());
    auto* file = form->findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 2);
    QAction* newGame = file->actions().first();
    EXPECT_EQ(newGame->objectName(), QStringLiteral("mnuNewGame"));
    EXPECT_EQ(newGame->text(), QStringLiteral("&New Game..."));
    EXPECT_EQ(file->actions().last()->objectName(), QStringLiteral("mnuExit"));

    ctx.messages.expect(platform::MessageButton::No);
    newGame->trigger();
    ASSERT_EQ(ctx.messages.shown().size(), 1);
    const platform::MessageRequest& question = ctx.messages.last();
    EXPECT_EQ(question.text, QStringLiteral("Are you sure you want to end this game?"));
    EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(question.defaultButton, platform::MessageButton::No);
    EXPECT_EQ(question.icon, platform::MessageIcon::None);
    flushDeletes();
    ASSERT_FALSE(form.isNull());
    EXPECT_NE(form->director().firstCard(), 0) << "the turn goes on";
    EXPECT_TRUE(ctx.screens.calls().isEmpty());

    // Filled in by the hook at the moment the launcher is shown; after the call the board is gone
    // and the order could no longer be seen.
    bool boardOpenWhenLauncherShown = false;
    qsizetype requestsWhenLauncherShown = 0;
    ctx.screens.setHook([&](const QString&) {
        boardOpenWhenLauncherShown = form && form->isVisible();
        requestsWhenLauncherShown = ctx.sound.requests().size();
    });
    ctx.messages.expect(platform::MessageButton::Yes);
    newGame->trigger();
    flushDeletes();
    // The hook refers to local variables of this test, so it is removed before they go out of
    // scope.
    ctx.screens.setHook(nullptr);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(ctx.screens.calls(), QStringList{QStringLiteral("showIntroForm")});
    EXPECT_TRUE(boardOpenWhenLauncherShown);
    EXPECT_TRUE(ctx.sound.requests().last().path.isEmpty()) << "the board's sound is cut";
    // The request that stops the sound has to come before the launcher opens. A later one would
    // cut off the launcher's own sounds.
    EXPECT_EQ(ctx.sound.requests().size(), requestsWhenLauncherShown)
        << "and nothing after the launcher opened, whose clicks play on";
}

// Items pair by their position: "same" with "x", and "same" with "y". The two cards that look
// alike belong to pairs 1 and 2, so turning both is a miss.
TEST_F(Game, PairsAreTheirNumbersNotTheirContents)
{
    QList<QByteArray> items = {"T same", "T x", "T same", "T y"};
    for (int pair = 3; pair <= 10; ++pair) {
        items.append("T word " + QByteArray::number(pair));
        items.append("T mate " + QByteArray::number(pair));
    }
    writeGameset(items);
    start(10);
    QList<int> same;
    // Both places are looked up by content, since the deal decides where the two cards lie.
    for (int i = 1; i <= 20; ++i) {
        if (form->director().deck().card(i).content == "same")
            same.append(i);
    }
    ASSERT_EQ(same.size(), 2);
    click(same[0]);
    click(same[1]);
    ctx.clock.advance(1);
    // TurnBack is the step after a miss; a match would have gone on to TakePairOff.
    EXPECT_EQ(form->director().timerFunction(), Step::TurnBack);
    EXPECT_EQ(ctx.state.Seats[1].matches, 0);
}
