// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtdisplay.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform
{

int QtDisplay::screenWidthTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().width() * TwipsPerPixel : 0;
}

// A screen that reports no rate is taken for the common 60 Hz.
int QtDisplay::frameIntervalMs() const
{
    constexpr qreal CommonRefreshHz = 60.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal rate =
        screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : CommonRefreshHz;
    return qRound(1000.0 / rate);
}

} // namespace platform
