/*
 * Measures how visible a focus ring is by grabbing the screen with and without it and comparing
 * the two images pixel by pixel. Each pair of pixels goes through the WCAG relative luminance to a
 * contrast ratio, and the lowest ratio found is the result.
 */
#include "support/focusring.h"

#include <QFocusFrame>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace support
{

namespace
{

double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

QImage shown(QWidget* screen)
{
    return screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double focusRingContrast(QWidget* screen, QWidget* control, int width)
{
    auto* ring = screen->findChild<QFocusFrame*>();
    if (!ring || ring->widget() != control || !ring->isVisible())
        return 0;
    const QImage with = shown(screen);
    // Hidden only for the second grab; the ring must be back before returning.
    ring->hide();
    const QImage without = shown(screen);
    ring->show();

    const QRect inside(control->mapTo(screen, QPoint(0, 0)), control->size());
    const QRegion band =
        QRegion(inside.adjusted(-width, -width, width, width)) - QRegion(inside);
    // Starts at the highest possible ratio, so any pixel can lower it.
    double lowest = 21;
    for (const QRect& part : band) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x)
                lowest = std::min(lowest, contrast(with.pixel(x, y), without.pixel(x, y)));
        }
    }
    return lowest;
}

} // namespace support
