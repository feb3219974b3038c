// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qttimer.h"

#include <QList>

namespace platform
{

namespace
{

int holdDepth = 0;
QList<QtTimer*> liveTimers;

} // namespace

TickHold::TickHold()
{
    ++holdDepth;
}

TickHold::~TickHold()
{
    if (--holdDepth == 0)
        QTimer::singleShot(0, [] { QtTimer::fireHeldTicks(); });
}

bool TickHold::isActive()
{
    return holdDepth > 0;
}

QtTimer::QtTimer()
{
    liveTimers.append(this);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
}

QtTimer::~QtTimer()
{
    liveTimers.removeOne(this);
}

void QtTimer::tick()
{
    if (TickHold::isActive()) {
        m_heldTick = true;
        return;
    }
    fire();
}

// A tick may destroy timers or hold them again, so each one is looked up anew.
void QtTimer::fireHeldTicks()
{
    const QList<QtTimer*> timers = liveTimers;
    for (QtTimer* timer : timers) {
        if (TickHold::isActive() || !liveTimers.contains(timer) || !timer->m_heldTick)
            continue;
        timer->m_heldTick = false;
        if (timer->m_enabled)
            timer->fire();
    }
}

void QtTimer::setInterval(int ms)
{
    m_interval = ms;
    restart();
}

void QtTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    restart();
}

// The count starts again from now; an interval of 0 never ticks.
void QtTimer::restart()
{
    m_heldTick = false;
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}

} // namespace platform
