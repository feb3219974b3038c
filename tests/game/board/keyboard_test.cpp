// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the board with the keyboard alone, and what screen readers learn of it.
#include "boardfixture.h"

#include <QAccessible>

// Plays a ten-pair board through key events, clicks and a clock moved by hand, then compares three
// views of it: the place held by the form's keyboard focus, the frame widget drawn there, and what
// the accessible interfaces report. The helpers walk the frame with arrows the way a player would,
// so the tests name places and not key presses. The board has to be dealt first, because until
// then the focus has no place and keys do nothing. Turns end only when the clock is advanced,
// which lets a test stop in the middle of an evaluation or a reshuffle.
class Keyboard : public BoardFixture
{
protected:
    // Places count from 1; 0 means the deal has not ended and no card has the focus.
    int focused() const { return form->keyboardFocus().place(); }

    // The frame is drawn around the focused card, outside it, and the card is on the board.
    void expectFrameOnFocusedCard() const
    {
        const QWidget* frame = form->focusFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(isOnBoard(focused())) << focused();
        const QRect card = form->cardControl(focused())->geometry();
        EXPECT_TRUE(frame->geometry().contains(card));
        // The frame's rectangle, shrunk by one pixel a side, must miss the next card. Place 20 has
        // no next one, so 19 is taken there; this ties the check to boards of 20 cards.
        EXPECT_FALSE(
            frame->geometry()
                .adjusted(1, 1, -1, -1)
                .intersects(form->cardControl(focused() + 1 <= 20 ? focused() + 1 : focused() - 1)
                                ->geometry()))
            << "the frame stays in the gap between two cards";
    }

    // Arrow keys until the frame is on `place`, checking the frame after each one.
    void moveTo(int place)
    {
        // The way is worked out anew after every press, since skipping a taken place can carry the
        // frame sideways into another column. The limit of 12 turns an endless walk into a
        // failure.
        for (int presses = 0; focused() != place; ++presses) {
            ASSERT_LT(presses, 12) << "the arrows never reach card " << place;
            const int columns = BoardLayout::forPairCount(ctx.state.PairCount).columns;
            // Places start at 1, so 1 is subtracted before dividing: with 5 columns, place 5 is in
            // row 0 and place 6 in row 1.
            const int row = (focused() - 1) / columns, targetRow = (place - 1) / columns;
            // The row is settled before the column, so left and right are pressed only within the
            // target's row.
            if (targetRow != row)
                key(targetRow < row ? Qt::Key_Up : Qt::Key_Down);
            else
                key(place < focused() ? Qt::Key_Left : Qt::Key_Right);
            expectFrameOnFocusedCard();
        }
    }

    void enterOn(int place)
    {
        moveTo(place);
        key(Qt::Key_Return);
    }

    QAccessibleInterface* cardInterface(int place) const
    {
        return QAccessible::queryAccessibleInterface(form->cardControl(place));
    }
};

TEST_F(Keyboard, AWholeGameWithArrowsAndEnterOnlyReachesTheResults)
{
    writeTextGameset(10);
    open(10);
    // Both keys arrive before the deal and must leave no trace, neither a turned card nor a place.
    key(Qt::Key_Return);
    key(Qt::Key_Right);
    EXPECT_EQ(focused(), 0);
    EXPECT_EQ(form->focusFrame(), nullptr) << "no frame before the deal ends";
    deal();
    EXPECT_EQ(focused(), 1) << "the frame starts on the first card";
    EXPECT_EQ(form->focusFrame(), nullptr) << "shown only once the keyboard is used";
    // The first Tab only reveals the frame, so the place stays 1.
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), 1);
    expectFrameOnFocusedCard();

    // A miss first, then every pair; the frame never rests on a taken place.
    const int a = focused();
    // Key_Enter is the keypad's key and Key_Return the main one; both have to turn a card.
    key(Qt::Key_Enter);
    EXPECT_EQ(form->director().firstCard(), a);
    key(Qt::Key_Return);
    EXPECT_EQ(form->director().firstCard(), a) << "Enter on the face-up card does nothing";
    EXPECT_FALSE(form->isTurnRunning());
    enterOn(nonPartnerOf(a));
    EXPECT_EQ(form->director().timerFunction(), Step::Evaluate);
    finishTurn();
    EXPECT_EQ(ctx.state.CardMissCounts[a], 1);

    // Each pass opens with the card the frame already rests on. That works only if the focus has
    // moved off the pair just taken, so a frame left on an empty place fails at the first-card
    // check.
    while (boardOpen()) {
        const int first = focused();
        key(Qt::Key_Return);
        ASSERT_EQ(form->director().firstCard(), first);
        enterOn(form->director().partnerOnBoard(first));
        finishTurn();
        if (boardOpen()) {
            expectFrameOnFocusedCard();
            EXPECT_TRUE(cardInterface(focused())->state().focused)
                << "screen readers follow the frame off the pair taken";
        }
    }
    flushDeletes();
    EXPECT_EQ(ctx.screens.calls(), QStringList{QStringLiteral("showOneStatForm")});
    EXPECT_EQ(ctx.state.Seats[1].matches, 10);
}

TEST_F(Keyboard, ScreenReaderUsersHaveTheFrameFromTheStart)
{
    writeTextGameset(10);
    open(10);
    // Set before the deal, so the frame is there when the cards are, without the Tab a sighted
    // player needs.
    form->setScreenReaderInUse(true);
    deal();
    EXPECT_EQ(focused(), 1);
    expectFrameOnFocusedCard();
}

TEST_F(Keyboard, EnterIsRefusedWhileATurnIsEvaluatedAsAClickIs)
{
    writeTextGameset(10);
    start(10);
    key(Qt::Key_Right); // shows the frame
    const int first = focused();
    key(Qt::Key_Return);
    const int second = nonPartnerOf(first);
    enterOn(second);
    // Finds the lowest place outside the running turn: with cards 1 and 2 turned, it is 3.
    int third = 1;
    while (third == first || third == second)
        ++third;
    // Drops the swipes of the two cards already turned, so a swipe found later can only come from
    // a refused Enter.
    ctx.sound.clear();
    // The steps add up, so Enter is tried after 0, 1 and 401 ms of advance. The arrows still move
    // the frame meanwhile; only the turning is refused.
    for (const int step : {0, 1, 400}) {
        ctx.clock.advance(step);
        ASSERT_TRUE(form->isTurnRunning());
        moveTo(third);
        key(Qt::Key_Return);
        EXPECT_EQ(form->director().firstCard(), first) << step;
        EXPECT_FALSE(form->director().isFaceUp(third)) << step;
    }
    EXPECT_TRUE(playedMatching(QStringLiteral("_swipe")).isEmpty());
    finishTurn();
    EXPECT_EQ(form->director().firstCard(), 0);
}

TEST_F(Keyboard, TheMouseHidesTheFrameAndTheNextArrowBringsItBackOnTheCardClicked)
{
    writeTextGameset(10);
    start(10);
    QTest::mouseClick(child("board"), Qt::LeftButton, {}, QPoint(2, 2)); // beside the cards
    EXPECT_EQ(form->focusFrame(), nullptr);
    key(Qt::Key_Return);
    EXPECT_EQ(form->director().firstCard(), 0) << "Enter on a hidden frame only shows it";
    EXPECT_EQ(focused(), 1);
    expectFrameOnFocusedCard();

    // A click on a card hides the frame and also moves the hidden place there, so the next arrow
    // starts from 7.
    click(7);
    EXPECT_EQ(form->focusFrame(), nullptr);
    EXPECT_EQ(form->director().firstCard(), 7) << "the mouse still plays";
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), 7);
    expectFrameOnFocusedCard();

    click(8);
    key(Qt::Key_Left);
    EXPECT_EQ(focused(), 8) << "the first arrow only brings the frame back";
    expectFrameOnFocusedCard();
    key(Qt::Key_Left);
    EXPECT_EQ(focused(), 7);
}

TEST_F(Keyboard, FrameFollowsAReshuffleAndNeverRestsOnAFreePlace)
{
    writeTextGameset(10);
    ctx.state.IntermittentShuffle = true;
    start(10);
    // Nine misses leave the tenth turn to the keyboard, and the reshuffle comes after that turn.
    for (int turn = 1; turn <= 9; ++turn)
        playMiss();
    key(Qt::Key_Right); // the mouse played: this brings the frame back
    const int first = focused();
    key(Qt::Key_Return);
    // A match, so the frame's own place is emptied in the same turn that lays the cards out again.
    enterOn(form->director().partnerOnBoard(first));
    // Stops the clock while the cards are away; finishing the turn here would skip the moment to
    // be checked.
    ASSERT_TRUE(ctx.clock.advanceUntil(
        [this] { return form->director().timerFunction() == Step::LayOutAgain; }, 5000));
    EXPECT_EQ(form->focusFrame(), nullptr) << "no frame while the cards are away";
    key(Qt::Key_Down);
    EXPECT_EQ(form->focusFrame(), nullptr);
    finishTurn();
    expectFrameOnFocusedCard();
}

TEST_F(Keyboard, ScreenReadersHearEachCardsStateAndCannotReachTakenPlaces)
{
    writeMediaGameset({"T Paris", "T France", "P Big_dog.bmp", "S bark.wav"});
    start(10);
    const int paris = placeOf("Paris"), france = placeOf("France");
    const int dog = placeOf("Big_dog.bmp"), bark = placeOf("bark.wav");
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(child("board"));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->childCount(), 1 + 20 + 2 + 1 + 1)
        << "title, cards, the turn and the matches, the status message, stop button";

    QAccessibleInterface* card = cardInterface(paris);
    EXPECT_EQ(card->role(), QAccessible::Button);
    // The name of a hidden card gives its place only, never its face, or a listener could play
    // without remembering.
    EXPECT_EQ(card->text(QAccessible::Name), QStringLiteral("Card %1, face down").arg(paris));
    EXPECT_GE(board->indexOfChild(card), 0);

    // Two misses: each face is named while it shows, and the back again once turned back.
    struct Miss {
        int first;
        QString firstFace;
        int second;
        QString secondFace;
    };
    const auto name = [this](int place) { return cardInterface(place)->text(QAccessible::Name); };
    // The misses cross the two pairs, so text, picture and sound faces are all named while no card
    // leaves the board. A file name loses its ending and its underscores: Big_dog.bmp is read as
    // Big dog.
    for (const Miss& m : {Miss{paris, QStringLiteral("Paris"), dog, QStringLiteral("picture, Big dog")},
                          Miss{bark, QStringLiteral("sound, bark"), france, QStringLiteral("France")}}) {
        click(m.first);
        EXPECT_EQ(name(m.first), QStringLiteral("Card %1: ").arg(m.first) + m.firstFace);
        click(m.second);
        EXPECT_EQ(name(m.second), QStringLiteral("Card %1: ").arg(m.second) + m.secondFace);
        finishTurn();
        for (const int place : {m.first, m.second})
            EXPECT_EQ(name(place), QStringLiteral("Card %1, face down").arg(place));
    }

    // The press action turns the card as a click does; a pair taken leaves the board.
    cardInterface(paris)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->director().firstCard(), paris);
    cardInterface(france)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    finishTurn();
    for (const int place : {paris, france}) {
        // The interface can still be asked for by place after the pair is gone, so it must be
        // marked invisible as well as be missing among the board's children.
        EXPECT_TRUE(cardInterface(place)->state().invisible);
        EXPECT_EQ(board->indexOfChild(cardInterface(place)), -1) << place;
    }
    // Two cards fewer: 25 children have become 23.
    EXPECT_EQ(board->childCount(), 1 + 18 + 2 + 1 + 1);

    // The card under the frame is the one focused.
    key(Qt::Key_Right);
    EXPECT_TRUE(cardInterface(focused())->state().focused);
    // The partner serves as some other card still on the board, showing that the focused state is
    // not set everywhere.
    EXPECT_FALSE(cardInterface(form->director().partnerOnBoard(focused()))->state().focused);
}

TEST_F(Keyboard, TheTurnTheMatchesTheTimeAndTheReshuffleAreTextNamedAsTheyRead)
{
    writeTextGameset(10);
    setPlayers({QStringLiteral("Ann"), QStringLiteral("Bob")});
    setTimed(QStringLiteral("1:00"));
    ctx.state.IntermittentShuffle = true;
    start(10);
    // Looks a label up by object name and returns what a screen reader would say, checking on the
    // way that it is plain text.
    const auto spoken = [this](const char* name) {
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(child(name));
        EXPECT_EQ(label->role(), QAccessible::StaticText) << name;
        return label->text(QAccessible::Name);
    };
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(child("status"));
    EXPECT_EQ(status->role(), QAccessible::AlertMessage);
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("HURRY, Ann")) << "the first turn";
    playMatch();
    EXPECT_EQ(spoken("Label4"), QStringLiteral("Matches: 1")) << "the score with its caption";
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("Match. Ann has 1 pair."));
    playMatch();
    // One pair and two pairs are worded differently, hence the second match.
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("Match. Ann has 2 pairs."));
    playMiss();
    // A match keeps the turn and a miss passes it on, so the score now read is Bob's 0 and not
    // Ann's 2.
    EXPECT_EQ(spoken("Label2"), QStringLiteral("HURRY, Bob"));
    EXPECT_EQ(spoken("Label4"), QStringLiteral("Matches: 0"));
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("No match. Hurry, Bob."));
    EXPECT_EQ(spoken("labTimeDisplay"), label("labTimeDisplay"));
    // The countdown has moved, so the comparison before it was not made on the starting text.
    EXPECT_NE(label("labTimeDisplay"), QStringLiteral("1:00"));
    // Two matches and a miss were three turns; tries 4 to 9 make nine, and the two clicks below
    // are the tenth, which brings the reshuffle.
    for (int tries = 4; tries <= 9; ++tries)
        playMiss();
    const int a = firstOnBoard();
    click(a);
    click(nonPartnerOf(a));
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(child("board"));
    // The label shows only for part of the reshuffle, so the clock is halted as soon as it is
    // visible.
    ASSERT_TRUE(ctx.clock.advanceUntil([this] { return labelVisible("labReShuffle"); }, 5000));
    EXPECT_EQ(spoken("labReShuffle"), QStringLiteral("Reshuffling"));
    EXPECT_GE(board->indexOfChild(QAccessible::queryAccessibleInterface(child("labReShuffle"))), 0);
}
