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

} // namespace

bool textsFit(const QFont& font, const QStringList& texts, QSizeF room, int textFlags)
{
    const QFontMetricsF metrics(font);
    if (metrics.height() > room.height() + Tolerance)
        return false;
    const QRectF area(QPointF(0, 0), room);
    return std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
        const QSizeF needed = metrics.boundingRect(area, textFlags, text).size();
        return needed.width() <= room.width() + Tolerance &&
               needed.height() <= room.height() + Tolerance;
    });
}

QFont fittedFont(const QFont& start, const QStringList& texts, QSizeF room, int textFlags,
                 qreal smallestSize)
{
    const bool inPixels = start.pixelSize() > 0;
    const qreal startSize = inPixels ? start.pixelSize() : start.pointSizeF();
    const qreal step = inPixels ? PixelStep : PointStep;
    const qreal floor = std::min(startSize, smallestSize);
    QFont font = start;
    for (qreal size = startSize; size > floor; size -= step) {
        setSize(font, size, inPixels);
        if (textsFit(font, texts, room, textFlags))
            return font;
    }
    setSize(font, floor, inPixels);
    return font;
}

} // namespace platform
