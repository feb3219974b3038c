// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

TEST(Placement, PlacesByTwipsAtFifteenToThePixel)
{
    QWidget parent;
    QWidget control(&parent);
    // Each number is divided by 15: 3360 gives 224, 3840 gives 256, 1815 gives 121 and 495 gives
    // 33.
    widgets::placeByTwips(&control, 3360, 3840, 1815, 495);
    EXPECT_EQ(control.geometry(), QRect(224, 256, 121, 33));
    widgets::placeByTwips(&control, QRect(240, 0, 6855, 375));
    EXPECT_EQ(control.geometry(), QRect(16, 0, 457, 25));
}

TEST(Placement, CentresAWindowOnItsFirstShowOnly)
{
    QWidget window;
    window.resize(301, 200);
    widgets::centreOnFirstShow(&window);
    window.show();
    const QPoint centre = window.screen()->availableGeometry().center();
    // One pixel off is allowed, across and down together, since halving sizes rounds.
    EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 1);

    window.hide();
    // Moved while hidden, so a second centring on show would be seen.
    window.move(10, 20);
    window.show();
    EXPECT_EQ(window.pos(), QPoint(10, 20)) << "a window moved by the player stays there";
}

} // namespace
