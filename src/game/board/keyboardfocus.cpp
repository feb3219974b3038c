// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/keyboardfocus.h"

#include <cstdlib>
#include <limits>

// Keeps the place of the keyboard's frame on a grid whose places are numbered from 1, row by row,
// with 0 for none. start() must find a place first; until then the keys, clicks and follow() leave
// it at 0. Each search asks onBoard afresh which places still count, so no copy of the board is
// held here. While the frame is hidden, the first Tab or arrow only reveals it.
KeyboardFocus::KeyboardFocus(int columns, int cardCount)
    : m_columns(columns), m_cardCount(cardCount)
{
}

void KeyboardFocus::start(const OnBoard& onBoard, bool shown)
{
    m_place = 0;
    for (int place = 1; place <= m_cardCount && m_place == 0; ++place) {
        if (onBoard(place))
            m_place = place;
    }
    m_shown = shown && m_place != 0;
}

void KeyboardFocus::tab(bool forward, const OnBoard& onBoard)
{
    if (m_place == 0 || reveal())
        return;
    for (int step = 1; step < m_cardCount; ++step) {
        // Going back is counted as a forward offset, so the remainder never turns negative: with
        // 12 places, one step back from 1 gives (0 + 11) % 12 + 1 = 12.
        const int offset = forward ? step : m_cardCount - step;
        const int place = (m_place - 1 + offset) % m_cardCount + 1;
        if (onBoard(place)) {
            m_place = place;
            return;
        }
    }
}

void KeyboardFocus::arrow(Direction direction, const OnBoard& onBoard)
{
    if (m_place == 0 || reveal())
        return;
    if (const int next = nearest(m_place, direction, onBoard); next != 0)
        m_place = next;
}

bool KeyboardFocus::reveal()
{
    if (m_shown || m_place == 0)
        return false;
    m_shown = true;
    return true;
}

void KeyboardFocus::mouseUsed(int clickedPlace)
{
    // The place outlives the hiding, so the next key reveals the frame on the card last clicked.
    m_shown = false;
    if (m_place != 0 && clickedPlace >= 1 && clickedPlace <= m_cardCount)
        m_place = clickedPlace;
}

void KeyboardFocus::follow(const OnBoard& onBoard)
{
    if (m_place == 0 || onBoard(m_place))
        return;
    // If no other place is on the board, the old one is kept.
    for (int step = 1; step < m_cardCount; ++step) {
        const int place = (m_place - 1 + step) % m_cardCount + 1;
        if (onBoard(place)) {
            m_place = place;
            return;
        }
    }
}

int KeyboardFocus::nearest(int from, Direction direction, const OnBoard& onBoard) const
{
    const int fromRow = (from - 1) / m_columns;
    const int fromColumn = (from - 1) % m_columns;
    int best = 0;
    int bestCost = std::numeric_limits<int>::max();
    int bestAside = 0;
    for (int place = 1; place <= m_cardCount; ++place) {
        if (place == from || !onBoard(place))
            continue;
        const int rows = (place - 1) / m_columns - fromRow;
        const int columns = (place - 1) % m_columns - fromColumn;
        int ahead = 0;
        int aside = 0;
        switch (direction) {
        case Direction::Left:
            ahead = -columns, aside = std::abs(rows);
            break;
        case Direction::Right:
            ahead = columns, aside = std::abs(rows);
            break;
        case Direction::Up:
            ahead = -rows, aside = std::abs(columns);
            break;
        case Direction::Down:
            ahead = rows, aside = std::abs(columns);
            break;
        }
        // Places level or behind are dropped, so arrows don't wrap round the edges.
        if (ahead <= 0)
            continue;
        // One ahead and one aside costs 3, the same as three straight ahead; the tie goes to the
        // straight one, and then to the lower number.
        const int cost = ahead + 2 * aside;
        if (cost < bestCost || (cost == bestCost && aside < bestAside)) {
            best = place;
            bestCost = cost;
            bestAside = aside;
        }
    }
    return best;
}
