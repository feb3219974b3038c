// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "artwork/artwork.h"
#include "platform/twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where everything lies on a board of 20, 30 or 42 cards, in twips (15 to the pixel).
struct BoardLayout {
    static constexpr QSize DesignSize{13500, 9615};
    static constexpr QSize CardSize{1695, 1215};

    int rows = 0;
    int columns = 0;
    QSize boardSize;
    artwork::Picture background = artwork::Picture::Board42;
    int label1Width = 0;
    QPoint reshufflePlace;
    QPoint label2Place;
    int label3Left = 0;
    int label4Left = 0;
    int timeDisplayLeft = 0;

    // The layout for 10, 15 or 21 pairs.
    static BoardLayout forPairCount(int pairCount);

    // Top-left corner of the card with index 1 to rows x columns, counted row by row.
    QPoint cardPlace(int index) const;
};
