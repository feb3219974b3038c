// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QSizeF>
#include <QStringList>

namespace platform
{

// How a text's extent is compared with its room: as laid out, or rounded to whole pixels the
// way QFontMetrics reports a line (a label's own layout and size hint work in those).
enum class TextMeasure { Fractional, WholePixels };

// Whether every text, laid out with the Qt::TextFlag and Qt::AlignmentFlag bits in `textFlags`
// (Qt::TextWordWrap, Qt::TextShowMnemonic, ...), fits `room` in `font`. A text takes at least
// one line, so an empty one still needs a line's height.
bool textsFit(const QFont& font, const QStringList& texts, QSizeF room, int textFlags,
              TextMeasure measure = TextMeasure::Fractional);

// The largest font, from `start` down, in which every text fits `room`; never smaller than
// `smallestSize`, which is the smallest it is drawn in even when nothing fits. Sizes are in the
// font's own unit: a pixel-sized font shrinks a pixel at a time, a point-sized one a quarter
// point at a time. A font already at or below `smallestSize` is returned as it is.
QFont fittedFont(const QFont& start, const QStringList& texts, QSizeF room, int textFlags,
                 qreal smallestSize, TextMeasure measure = TextMeasure::Fractional);

} // namespace platform
