// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtclock.h"

#include <chrono>
#include <thread>

namespace platform
{

QtClock::QtClock()
{
    m_elapsed.start();
}

std::int64_t QtClock::ticks() const
{
    return m_elapsed.elapsed();
}

// Sleeps most of the wait at once, then in short steps, so the thread neither spins a core
// nor overshoots the end by more than a fraction of a millisecond.
void QtClock::busyWait(int ms)
{
    using namespace std::chrono;
    const qint64 end = m_elapsed.nsecsElapsed() + qint64(ms) * 1'000'000;
    constexpr qint64 coarseMargin = 2'000'000;
    constexpr auto fineStep = microseconds(100);
    for (qint64 left = end - m_elapsed.nsecsElapsed(); left > 0;
         left = end - m_elapsed.nsecsElapsed()) {
        if (left > coarseMargin)
            std::this_thread::sleep_for(nanoseconds(left - coarseMargin));
        else
            std::this_thread::sleep_for(std::min<nanoseconds>(fineStep, nanoseconds(left)));
    }
}

} // namespace platform
