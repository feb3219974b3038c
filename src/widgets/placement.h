// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRect;
class QWidget;

namespace widgets
{

// Places `control` in its parent by a place and size given in twips.
void placeByTwips(QWidget* control, int left, int top, int width, int height);
void placeByTwips(QWidget* control, const QRect& twips);

// Centres `window` on its screen's free area when it is first shown, never again: a window the
// player has moved stays where it is. A window shown maximized is left as it is.
void centreOnFirstShow(QWidget* window);

} // namespace widgets
