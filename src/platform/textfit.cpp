// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfit.h"

#include <QFontMetricsF>
#include <algorithm>

namespace platform
{
namespace
{

// Layout rounding leaves widths a hair above what was asked for.
constexpr qreal Tolerance = 0.01;
constexpr qreal PixelStep = 1.0;
constexpr qreal PointStep = 0.25;

void setSize(QFont& font, qreal size, bool inPixels)
{
    if (inPixels)
        font.setPixelSize(qRound(size));
    else
        font.setPointSizeF(size);
}

// A width of 100.4 in a room of 100 fits in whole pixels, where it rounds to 100, but not as a
// fraction, where the limit is 100.01.
bool within(QSizeF needed, QSizeF room, TextMeasure measure)
{
    if (measure == TextMeasure::WholePixels)
        needed = QSizeF(qRound(needed.width()), qRound(needed.height()));
    return needed.width() <= room.width() + Tolerance &&
           needed.height() <= room.height() + Tolerance;
}

} // namespace

bool textsFit(const QFont& font, const QStringList& texts, QSizeF room, int textFlags,
              TextMeasure measure)
{
    const QFontMetricsF metrics(font);
    // Tests one line's height alone, so even an empty list needs that much room.
    if (!within(QSizeF(0, metrics.height()), room, measure))
        return false;
    const QRectF area(QPointF(0, 0), room);
    return std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
        // The room sets the wrapping width, but the rectangle returned may be larger, which is how
        // an overflow shows.
        return within(metrics.boundingRect(area, textFlags, text).size(), room, measure);
    });
}

QFont fittedFont(const QFont& start, const QStringList& texts, QSizeF room, int textFlags,
                 qreal smallestSize, TextMeasure measure)
{
    // A font sized in points reports a pixel size of -1.
    const bool inPixels = start.pixelSize() > 0;
    const qreal startSize = inPixels ? start.pixelSize() : start.pointSizeF();
    const qreal step = inPixels ? PixelStep : PointStep;
    // With a start of 8 and a smallest size of 9 the floor is 8, so the loop is skipped and the
    // size stays.
    const qreal floor = std::min(startSize, smallestSize);
    QFont font = start;
    // From 10 points down to 9 this tries 10, 9.75, 9.5 and 9.25; 9 itself is returned below
    // unmeasured.
    for (qreal size = startSize; size > floor; size -= step) {
        setSize(font, size, inPixels);
        if (textsFit(font, texts, room, textFlags, measure))
            return font;
    }
    setSize(font, floor, inPixels);
    return font;
}

} // namespace platform
