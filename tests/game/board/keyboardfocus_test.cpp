// SPDX-License-Identifier: GPL-3.0-or-later
// Where the arrow keys take the keyboard's frame on the board, and when it shows.
#include "game/board/keyboardfocus.h"

#include <gtest/gtest.h>
#include <set>

namespace
{

using Direction = KeyboardFocus::Direction;

// A board of 4 rows of 5 (places 1-5 on top) with the given places taken off.
struct Board {
    std::set<int> taken;
    KeyboardFocus::OnBoard onBoard() const
    {
        return [this](int place) { return place >= 1 && place <= 20 && !taken.count(place); };
    }
};

} // namespace

TEST(KeyboardFocus, ArrowsTakeTheFrameToTheNearestCardThatWayAndSkipTakenPlaces)
{
    struct Case {
        int from;
        Direction direction;
        std::set<int> taken;
        int expected;
    };
    const Case cases[] = {
        {1, Direction::Right, {}, 2},
        {2, Direction::Left, {}, 1},
        {7, Direction::Up, {}, 2},
        {7, Direction::Down, {}, 12},
        {1, Direction::Right, {2}, 3},     // the taken place is skipped
        {1, Direction::Down, {6, 11}, 16}, // down the column past two taken places
        {5, Direction::Right, {}, 0},      // no wrapping at the end of a row
        {1, Direction::Left, {}, 0},
        {16, Direction::Down, {}, 0},
        {7, Direction::Up, {2}, 1},             // straight up taken: the nearer side, then left
        {8, Direction::Left, {6, 7}, 2},        // the row is empty that way: the next row's
        {1, Direction::Right, {2, 3, 4, 5}, 7}, // one step aside beats three along the row
        {1, Direction::Right, {2, 3}, 4},       // a card three along the row beats a step aside
        {13, Direction::Down, {16, 17, 18, 19, 20}, 0},
    };
    for (const Case& c : cases) {
        const Board board{c.taken};
        EXPECT_EQ(KeyboardFocus(5, 20).nearest(c.from, c.direction, board.onBoard()), c.expected)
            << "from " << c.from << " way " << int(c.direction);
    }
}

TEST(KeyboardFocus, ShowsOnTheFirstCardAfterTheDealHidesForTheMouseAndFollowsTakenCards)
{
    Board board{{1}};
    KeyboardFocus focus(5, 20);
    focus.arrow(Direction::Right, board.onBoard());
    EXPECT_EQ(focus.place(), 0) << "nothing before the deal ends";
    EXPECT_FALSE(focus.reveal());

    focus.start(board.onBoard(), true);
    EXPECT_EQ(focus.place(), 2);
    EXPECT_TRUE(focus.isShown());
    EXPECT_FALSE(focus.reveal()) << "already shown";

    focus.mouseUsed(9);
    EXPECT_FALSE(focus.isShown());
    EXPECT_EQ(focus.place(), 9) << "the card the mouse turned";
    focus.arrow(Direction::Right, board.onBoard());
    EXPECT_TRUE(focus.isShown());
    EXPECT_EQ(focus.place(), 9) << "the first arrow only brings the frame back";
    focus.arrow(Direction::Right, board.onBoard());
    EXPECT_EQ(focus.place(), 10);

    focus.mouseUsed();
    EXPECT_TRUE(focus.reveal());
    EXPECT_EQ(focus.place(), 10) << "a click beside the cards leaves the place";

    board.taken = {10, 11, 12};
    focus.follow(board.onBoard());
    EXPECT_EQ(focus.place(), 13) << "the next card in reading order";
    board.taken = {1, 2, 3, 13, 14, 15, 16, 17, 18, 19, 20};
    focus.follow(board.onBoard());
    EXPECT_EQ(focus.place(), 4) << "round to the first card";

    for (int place = 1; place <= 20; ++place)
        board.taken.insert(place);
    focus.follow(board.onBoard());
    EXPECT_EQ(focus.place(), 4) << "with no card on the board it waits where it was";
    board.taken = {4};
    focus.follow(board.onBoard());
    EXPECT_EQ(focus.place(), 5);
}

TEST(KeyboardFocus, HiddenUntilTheKeyboardIsUsedThenTabWalksTheCardsOnTheBoard)
{
    Board board{{1, 3, 20}};
    KeyboardFocus focus(5, 20);
    focus.start(board.onBoard(), false);
    EXPECT_EQ(focus.place(), 2);
    EXPECT_FALSE(focus.isShown()) << "a mouse player sees no frame";
    focus.tab(true, board.onBoard());
    EXPECT_TRUE(focus.isShown());
    EXPECT_EQ(focus.place(), 2) << "the first Tab only shows the frame";
    focus.tab(true, board.onBoard());
    EXPECT_EQ(focus.place(), 4) << "over the taken place 3";
    focus.tab(false, board.onBoard());
    focus.tab(false, board.onBoard());
    EXPECT_EQ(focus.place(), 19) << "Shift+Tab round to the last card, 20 being taken";
    focus.tab(true, board.onBoard());
    EXPECT_EQ(focus.place(), 2) << "round to the first";
}
