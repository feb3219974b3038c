// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/afterfirstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace widgets
{
namespace
{

class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(std::function<void()> work, int latestMs)
        : QObject(QCoreApplication::instance()), m_work(std::move(work))
    {
        // The filter sits on the application because the first window may not exist yet.
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(latestMs, this, [this] { run(); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The window is painted while its exposure is handled; the work follows after it.
        if (event->type() == QEvent::Expose)
            QTimer::singleShot(0, this, [this] { run(); });
        // The event is only observed and goes on to its window.
        return false;
    }

private:
    void run()
    {
        // Several exposures and the time limit can each call run(); the first empties m_work, and
        // the later ones stop here.
        if (!m_work)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        // Moved out before it is called, so work that runs an event loop of its own cannot be
        // started twice.
        const std::function<void()> work = std::exchange(m_work, nullptr);
        deleteLater();
        work();
    }

    std::function<void()> m_work;
};

} // namespace

void afterFirstFrame(std::function<void()> work, int latestMs)
{
    new FirstFrameWatch(std::move(work), latestMs);
}

} // namespace widgets
