// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "artwork/artwork.h"

#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace widgets
{

// Sets `screen` up as a fixed-size window that deletes itself on close, with the program's icon
// and a client area of `areaTwips` showing `background`. The returned background is the parent of
// the screen's controls; a menu bar goes into the screen's layout above it.
QLabel* makeFixedScreen(QWidget* screen, const QString& title, artwork::Picture background,
                        QSize areaTwips);

} // namespace widgets
