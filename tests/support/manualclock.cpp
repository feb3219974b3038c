// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/manualclock.h"

#include <algorithm>

namespace support
{

void ManualClock::busyWait(int ms)
{
    if (ms <= 0)
        return;
    // Only the time moves; overdue timers wait for the next advance().
    m_now += ms;
    m_busyWaitTotal += ms;
}

void ManualClock::advance(std::int64_t ms)
{
    // A negative step counts as 0, which still fires timers already due.
    const std::int64_t until = m_now + std::max<std::int64_t>(ms, 0);
    // Searched afresh each round, because a tick may have changed the list.
    while (ManualTimer* timer = nextDue(until)) {
        // A timer overdue from a busy wait must not turn the clock back.
        m_now = std::max(m_now, timer->m_dueAt);
        timer->tick(); // may create, change or destroy timers, or busy-wait
    }
    // A tick that busy-waited may already have passed the target.
    m_now = std::max(m_now, until);
}

int ManualClock::activeTimerCount() const
{
    return int(std::count_if(m_timers.begin(), m_timers.end(),
                             [](const ManualTimer* timer) { return timer->isRunning(); }));
}

void ManualClock::add(ManualTimer* timer)
{
    m_timers.push_back(timer);
}

void ManualClock::remove(ManualTimer* timer)
{
    std::erase(m_timers, timer);
}

ManualTimer* ManualClock::nextDue(std::int64_t until) const
{
    ManualTimer* next = nullptr;
    for (ManualTimer* timer : m_timers) {
        // The strict comparison lets the earlier-made timer win a tie.
        if (timer->isRunning() && timer->m_dueAt <= until &&
            (!next || timer->m_dueAt < next->m_dueAt))
            next = timer;
    }
    return next;
}

ManualTimer::ManualTimer(ManualClock& clock) : m_clock(clock)
{
    m_clock.add(this);
}

ManualTimer::~ManualTimer()
{
    m_clock.remove(this);
}

void ManualTimer::setInterval(int ms)
{
    m_interval = ms;
    // Restarts the countdown, even while the timer runs.
    m_dueAt = m_clock.ticks() + ms;
}

void ManualTimer::setEnabled(bool enabled)
{
    // Enabling an enabled timer leaves its due time alone.
    if (enabled && !m_enabled)
        m_dueAt = m_clock.ticks() + m_interval;
    m_enabled = enabled;
}

// The next tick is due one interval on; one that is already past counts from now.
void ManualTimer::tick()
{
    m_dueAt += m_interval;
    // Interval 100, due at 100, clock at 350: 200 is past, so the next is 450.
    if (m_dueAt <= m_clock.ticks())
        m_dueAt = m_clock.ticks() + m_interval;
    // Last, since the handler may destroy this timer.
    fire();
}

std::unique_ptr<platform::Timer> ManualTimerFactory::createTimer()
{
    return std::make_unique<ManualTimer>(m_clock);
}

} // namespace support
