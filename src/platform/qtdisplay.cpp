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

} // namespace platform
