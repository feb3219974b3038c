#pragma once

#include "platform/display.h"

#include <QFont>
#include <QRect>
#include <QSize>

// Screen places are given in twips, 15 to the pixel.
inline QRect fromTwips(int left, int top, int width, int height)
{
    using platform::TwipsPerPixel;
    return {left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel,
            height / TwipsPerPixel};
}

inline QSize sizeFromTwips(int width, int height)
{
    return fromTwips(0, 0, width, height).size();
}

// The screens' plain sans-serif at a point size.
inline QFont screenFont(qreal pointSize, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
