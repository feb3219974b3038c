// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/display.h"

#include <QFont>
#include <QRect>
#include <QSize>

namespace platform
{

// Screen places and sizes are given in twips, 15 to the pixel.
constexpr int fromTwips(int twips)
{
    return twips / TwipsPerPixel;
}

inline QRect fromTwips(int left, int top, int width, int height)
{
    return {fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height)};
}

inline QRect fromTwips(const QRect& twips)
{
    return fromTwips(twips.left(), twips.top(), twips.width(), twips.height());
}

inline QSize sizeFromTwips(int width, int height)
{
    return {fromTwips(width), fromTwips(height)};
}

inline QSize fromTwips(const QSize& twips)
{
    return sizeFromTwips(twips.width(), twips.height());
}

// The screens' plain sans-serif at a point size.
inline QFont screenFont(qreal pointSize, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace platform
