// SPDX-License-Identifier: GPL-3.0-or-later
// Where the board's controls lie for each game size.
#include "boardfixture.h"

#include <QMenuBar>

// Opens a board for each of three game sizes and compares the pixel places of its controls with
// fixed numbers, then plays with a very long and a very short player name to see how the turn
// label fits them. Each pass writes its gameset before it opens the form, and deletes the form
// before the next pass.
class BoardLayoutOnScreen : public BoardFixture
{
};

TEST_F(BoardLayoutOnScreen, LayoutForEachSize)
{
    struct Case {
        int pairCount;
        QSize board;   // pixels below the menu bar
        QPoint label2; // pixels
        int label3Left;
        int label4Left;
        int timeLeft;
        int label1Width;
        QPoint reshuffle;
        QPoint lastCard;
    };
    // The last card lies whole steps of 124 across and 96 down from the first at (14, 32). With 10
    // pairs, card 20 is the fifth of the fourth row, so it is expected at (510, 320).
    const Case cases[] = {
        {10, {643, 490}, {8, 408}, 392, 520, 584, 625, {216, 192}, {14 + 4 * 124, 32 + 3 * 96}},
        {15, {778, 590}, {80, 512}, 464, 592, 712, 761, {280, 248}, {14 + 5 * 124, 32 + 4 * 96}},
        {21, {900, 641}, {96, 600}, 480, 608, 840, 881, {344, 288}, {14 + 6 * 124, 32 + 5 * 96}},
    };
    for (const Case& c : cases) {
        writeTextGameset(c.pairCount);
        open(c.pairCount);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Twindle - Zodovovavor Version"));
        EXPECT_EQ(child("board")->size(), c.board) << c.pairCount;
        EXPECT_EQ(form->size().height(), c.board.height() + form->menuBar()->height());
        EXPECT_EQ(child("Label2")->pos(), c.label2);
        for (const char* name : {"Label3", "Label4", "labTimeDisplay", "imgStop", "imgRepeat"})
            EXPECT_EQ(child(name)->y(), c.label2.y()) << name;
        EXPECT_EQ(child("Label3")->x(), c.label3Left);
        EXPECT_EQ(child("Label4")->x(), c.label4Left);
        EXPECT_EQ(child("labTimeDisplay")->x(), c.timeLeft);
        EXPECT_EQ(child("Label1")->geometry(), QRect(16, 0, c.label1Width, 25));
        EXPECT_EQ(child("labReShuffle")->pos(), c.reshuffle);
        EXPECT_EQ(form->cardControl(1)->pos(), QPoint(14, 32));
        EXPECT_EQ(form->cardControl(2 * c.pairCount)->pos(), c.lastCard);
        EXPECT_EQ(form->cardControl(1)->size(), QSize(113, 81));
        EXPECT_EQ(form->cardText(2 * c.pairCount)->pos(), c.lastCard);
        // Controls exist for 42 cards at each size, so the spare ones must be hidden: 21 to 42
        // with 10 pairs, none with 21.
        for (int i = 2 * c.pairCount + 1; i <= 42; ++i)
            EXPECT_TRUE(form->cardControl(i)->isHidden());
        delete form.data();
    }
    writeTextGameset(10);
    open(10);
    // Card 6 starts the second row of five: x is 14 and y is 128, one step of 96 below 32.
    EXPECT_EQ(form->cardControl(6)->pos(), QPoint(210 / 15, 1920 / 15));
}

TEST_F(BoardLayoutOnScreen, LongPlayerNamesStayClearOfTheSoundButtons)
{
    for (const int pairCount : {10, 15, 21}) {
        writeTextGameset(pairCount);
        setPlayers({QString(25, QLatin1Char('W')), QStringLiteral("Al")});
        setTimed(QStringLiteral("1:00"));
        start(pairCount);
        auto* turn = form->findChild<widgets::FitLabel*>(QStringLiteral("Label2"));
        // The text rectangle is in the label's own coordinates; moving it by the label's position
        // makes it comparable with the buttons' geometry().
        const QRect drawn = turn->drawnTextRect().translated(turn->pos());
        EXPECT_TRUE(turn->rect().translated(turn->pos()).contains(drawn)) << pairCount;
        EXPECT_FALSE(drawn.intersects(child("imgStop")->geometry())) << pairCount;
        EXPECT_FALSE(drawn.intersects(child("imgRepeat")->geometry())) << pairCount;
        // The miss hands the turn to the second player, which puts the short name in the label.
        playMiss();
        EXPECT_EQ(turn->text(), QStringLiteral("HURRY, Al"));
        EXPECT_NEAR(turn->drawnTextRect().center().x(), turn->width() / 2, 1)
            << "a short name stays centred";
        delete form.data();
    }
}
