// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/timer.h"

#include <cstdint>
#include <vector>

namespace support
{

class ManualTimer;

// Fake time for tests. advance(ms) moves the clock forward and fires the due ticks of every
// timer made by a ManualTimerFactory on this clock, in time order (ties in the order the
// timers were made). busyWait advances the clock without firing ticks, as a real busy wait
// holds the event loop: a timer overdue after it ticks once, as a QTimer does.
class ManualClock : public platform::Clock
{
public:
    std::int64_t ticks() const override { return m_now; }
    void busyWait(int ms) override;

    void advance(std::int64_t ms);
    // Advances in 1 ms steps until `done` holds or `limitMs` have passed; true when it held.
    template <typename Predicate> bool advanceUntil(Predicate done, std::int64_t limitMs)
    {
        for (std::int64_t waited = 0; !done(); ++waited) {
            if (waited >= limitMs)
                return false;
            advance(1);
        }
        return true;
    }

    int busyWaitTotal() const { return m_busyWaitTotal; }
    int activeTimerCount() const;

private:
    friend class ManualTimer;
    void add(ManualTimer* timer);
    void remove(ManualTimer* timer);
    ManualTimer* nextDue(std::int64_t until) const;

    std::int64_t m_now = 0;
    int m_busyWaitTotal = 0;
    std::vector<ManualTimer*> m_timers; // in the order they were made
};

class ManualTimer : public platform::Timer
{
public:
    explicit ManualTimer(ManualClock& clock);
    ~ManualTimer() override;

    void setInterval(int ms) override;
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_enabled; }

    bool isRunning() const { return m_enabled && m_interval > 0; }
    std::int64_t dueAt() const { return m_dueAt; }

private:
    friend class ManualClock;
    void tick();

    ManualClock& m_clock;
    int m_interval = 0;
    bool m_enabled = false;
    std::int64_t m_dueAt = 0;
};

class ManualTimerFactory : public platform::TimerFactory
{
public:
    explicit ManualTimerFactory(ManualClock& clock) : m_clock(clock) {}
    std::unique_ptr<platform::Timer> createTimer() override;

private:
    ManualClock& m_clock;
};

} // namespace support
