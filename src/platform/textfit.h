#pragma once

#include <QFont>
#include <QSizeF>
#include <QStringList>

namespace platform
{

// Whether every text, laid out with the Qt::TextFlag and Qt::AlignmentFlag bits in `textFlags`
// (Qt::TextWordWrap, Qt::TextShowMnemonic, ...), fits `room` in `font`. A text takes at least
// one line, so an empty one still needs a line's height.
bool textsFit(const QFont& font, const QStringList& texts, QSizeF room, int textFlags);

// The largest font, from `start` down, in which every text fits `room`; never smaller than
// `smallestSize`, which is the smallest it is drawn in even when nothing fits. Sizes are in the
// font's own unit: a pixel-sized font shrinks a pixel at a time, a point-sized one a quarter
// point at a time. A font already at or below `smallestSize` is returned as it is.
QFont fittedFont(const QFont& start, const QStringList& texts, QSizeF room, int textFlags,
                 qreal smallestSize);

} // namespace platform
