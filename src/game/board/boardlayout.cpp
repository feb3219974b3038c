// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/boardlayout.h"

// Gives the measurements of one of three board sizes and turns a card's index into its top-left
// corner; counts other than 10 and 15 get the 42-card layout.
BoardLayout BoardLayout::forPairCount(int pairCount)
{
    using artwork::Picture;
    switch (pairCount) {
    case 10:
        return {4,    5,    {9645, 7350}, Picture::Board20, 9375, {3240, 2880}, {120, 6120},
                5880, 7800, 8760};
    case 15:
        return {5,    6,    {11670, 8850}, Picture::Board30, 11415, {4200, 3720}, {1200, 7680},
                6960, 8880, 10680};
    default:
        return {6,    7,    DesignSize, Picture::Board42, 13215, {5160, 4320}, {1440, 9000},
                7200, 9120, 12600};
    }
}

QPoint BoardLayout::cardPlace(int index) const
{
    // On 7 columns index 8 gives row 1, column 0, so its corner is (210, 1920).
    const int row = (index - 1) / columns;
    const int column = (index - 1) % columns;
    return {210 + 1860 * column, 480 + 1440 * row};
}
