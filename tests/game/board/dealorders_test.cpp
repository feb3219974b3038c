// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/boardlayout.h"
#include "game/session/dealorders.h"

#include <algorithm>
#include <gtest/gtest.h>

// Checks the tables behind the deal and the board for the three sizes of 10, 15 and 21 pairs: the
// orders in which cards are laid, the pauses between them and the places on the grid. Sorting an
// order and comparing it with 1 to 2 * pairCount finds both a missing and a repeated card.
TEST(DealOrders, EveryOrderOfEverySizeLaysEachCardOnce)
{
    for (const int pairCount : {10, 15, 21}) {
        QList<int> expected;
        for (int i = 1; i <= 2 * pairCount; ++i)
            expected.append(i);
        for (int k = 1; k <= dealorders::OrderCount; ++k) {
            QList<int> order = dealorders::order(pairCount, k);
            std::sort(order.begin(), order.end());
            EXPECT_EQ(order, expected) << pairCount << " pairs, order " << k;
        }
    }
}

TEST(DealOrders, ThirtyCardSpiralRunsClockwiseInwards)
{
    // Thirty cards lie in five rows of six: along the top, down the right edge, back along the
    // bottom, and so on inwards to card 16.
    const QList<int> spiral = dealorders::order(15, 2);
    EXPECT_EQ(spiral.mid(0, 10), (QList<int>{1, 2, 3, 4, 5, 6, 12, 18, 24, 30}));
    EXPECT_EQ(spiral.mid(10, 5), (QList<int>{29, 28, 27, 26, 25}));
    EXPECT_EQ(spiral.last(), 16);
}

// More cards get shorter pauses, 60, 45 and 30 ms, so that every deal takes about as long.
TEST(DealOrders, PausesAddUpToAboutOneSecondAndAQuarter)
{
    EXPECT_EQ(20 * dealorders::pauseMs(10), 1200);
    EXPECT_EQ(30 * dealorders::pauseMs(15), 1350);
    EXPECT_EQ(42 * dealorders::pauseMs(21), 1260);
}

TEST(BoardLayout, CardsLieRowByRowFromTheTopLeft)
{
    const BoardLayout small = BoardLayout::forPairCount(10);
    EXPECT_EQ(small.cardPlace(1), QPoint(210, 480));
    EXPECT_EQ(small.cardPlace(5), QPoint(210 + 4 * 1860, 480));
    EXPECT_EQ(small.cardPlace(6), QPoint(210, 1920));
    const BoardLayout large = BoardLayout::forPairCount(21);
    // Card 42 is the seventh in the sixth row, hence 6 steps across and 5 down.
    EXPECT_EQ(large.cardPlace(42), QPoint(210 + 6 * 1860, 480 + 5 * 1440));
}

TEST(BoardLayout, GridAndLabelsFitInsideEveryBoard)
{
    for (const int pairCount : {10, 15, 21}) {
        const BoardLayout layout = BoardLayout::forPairCount(pairCount);
        const QRect board(QPoint(0, 0), layout.boardSize);
        ASSERT_EQ(layout.rows * layout.columns, 2 * pairCount);
        const QRect lastCard(layout.cardPlace(2 * pairCount), BoardLayout::CardSize);
        EXPECT_TRUE(board.contains(lastCard)) << pairCount;
        // The labels start below the last row, so they cover no card.
        EXPECT_GT(layout.label2Place.y(), lastCard.bottom()) << pairCount;
        EXPECT_TRUE(board.contains(QRect(layout.timeDisplayLeft, layout.label2Place.y(), 735, 495)))
            << pairCount;
    }
}
