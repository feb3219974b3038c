// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The card the keyboard points at on the board, and where the arrow keys and Tab take it. It
// only ever rests on a card that is on the board. As desktops show a focus ring, it shows once
// the keyboard is used (from the end of the deal for screen-reader users), hides while the
// mouse is used and shows again on the next key.
class KeyboardFocus
{
public:
    enum class Direction { Left, Right, Up, Down };
    // Whether a card lies on `place` (1 to the card count).
    using OnBoard = std::function<bool(int place)>;

    // A board of `columns` columns and `cardCount` cards, numbered row by row from 1.
    KeyboardFocus(int columns, int cardCount);

    // The card pointed at; 0 before the deal ends.
    int place() const { return m_place; }
    bool isShown() const { return m_shown; }

    // The deal is over: the frame rests on the first card on the board, shown or not.
    void start(const OnBoard& onBoard, bool shown);
    // An arrow key. A hidden frame shows again where it was; a shown one moves to the nearest
    // card in `direction` that is on the board, or stays where none is.
    void arrow(Direction direction, const OnBoard& onBoard);
    // Tab (forward) or Shift+Tab: a hidden frame shows again where it was; a shown one moves to
    // the next card on the board in reading order, round to the first.
    void tab(bool forward, const OnBoard& onBoard);
    // Shows a hidden frame; false when it was shown already.
    bool reveal();
    // The mouse is used: the frame hides. A card the mouse turned is where it shows next.
    void mouseUsed(int clickedPlace = 0);
    // The cards changed: a frame on a place that no card holds any more moves to the next card on
    // the board in reading order (round to the first). With no card on the board it waits.
    void follow(const OnBoard& onBoard);

    // The nearest card on the board from `from` in `direction`: the fewest steps that way, a step
    // aside counting as two; at equal cost the one less aside, then the lower place. 0 if none.
    int nearest(int from, Direction direction, const OnBoard& onBoard) const;

private:
    int m_columns;
    int m_cardCount;
    int m_place = 0;
    bool m_shown = false;
};
