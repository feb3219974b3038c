// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/placement.h"

#include "platform/twips.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace widgets
{
namespace
{

// Acts on one Show event and then deletes itself. As a child of the window it also goes when a
// window is destroyed without ever being shown.
class CentreOnFirstShow : public QObject
{
public:
    explicit CentreOnFirstShow(QWidget* window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            centre();
            // Deferred, because the object is still running its own event filter.
            deleteLater();
        }
        return false;
    }

private:
    void centre()
    {
        const QScreen* screen = m_window->screen();
        if (!screen || m_window->isMaximized())
            return;
        // The frame counts the title bar and borders, and move() places the frame's corner too. A
        // 640x480 frame on a free area of 1920x1040 at 0,0 goes to 640,280.
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }

    QWidget* m_window;
};

} // namespace

void placeByTwips(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(platform::fromTwips(left, top, width, height));
}

void placeByTwips(QWidget* control, const QRect& twips)
{
    control->setGeometry(platform::fromTwips(twips));
}

void centreOnFirstShow(QWidget* window)
{
    new CentreOnFirstShow(window);
}

} // namespace widgets
