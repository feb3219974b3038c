// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtclock.h"
#include "platform/qttimer.h"
#include "platform/qttimerfactory.h"
#include "support/manualclock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace
{

using support::ManualClock;
using support::ManualTimerFactory;

// Slow falls due at 30 and 60, fast at 20, 40 and 60, all inside one advance of 65. At 60 both are
// due and slow goes first; it was made first and its count for 60 began earlier, at 30 against 40.
// The clock must still end at 65, not at the last tick.
TEST(ManualClockTest, FiresTicksOfAllTimersInTimeOrder)
{
    ManualClock clock;
    ManualTimerFactory factory(clock);
    std::vector<std::pair<char, std::int64_t>> ticks;
    auto slow = factory.createTimer();
    auto fast = factory.createTimer();
    slow->setHandler([&] { ticks.push_back({'s', clock.ticks()}); });
    fast->setHandler([&] { ticks.push_back({'f', clock.ticks()}); });
    slow->setInterval(30);
    fast->setInterval(20);
    slow->setEnabled(true);
    fast->setEnabled(true);

    clock.advance(65);
    const std::vector<std::pair<char, std::int64_t>> expected{
        {'f', 20}, {'s', 30}, {'f', 40}, {'s', 60}, {'f', 60}};
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(clock.ticks(), 65);
}

TEST(ManualClockTest, NewIntervalRestartsTheCountFromThatMoment)
{
    ManualClock clock;
    ManualTimerFactory factory(clock);
    std::vector<std::int64_t> ticks;
    auto timer = factory.createTimer();
    // The handler changes the interval of the timer that is ticking. The vector already holds the
    // current tick when it is tested, so the first tick sets 800 and each later one sets 1: 160,
    // then 160 + 800 = 960, then 961.
    timer->setHandler([&] {
        ticks.push_back(clock.ticks());
        timer->setInterval(ticks.size() == 1 ? 800 : 1);
    });
    timer->setInterval(100);
    timer->setEnabled(true);
    clock.advance(60);
    // The clock stands at 60 here, so the first tick moves from 100 to 160.
    timer->setInterval(100); // same value, still restarts
    clock.advance(1000);
    ASSERT_GE(ticks.size(), 3u);
    EXPECT_EQ(ticks[0], 160);
    EXPECT_EQ(ticks[1], 960);
    EXPECT_EQ(ticks[2], 961);
}

TEST(ManualClockTest, TicksMayMakeAndDestroyTimers)
{
    ManualClock clock;
    ManualTimerFactory factory(clock);
    std::unique_ptr<platform::Timer> first = factory.createTimer();
    std::unique_ptr<platform::Timer> second;
    int secondTicks = 0;
    // First ticks at 10 and makes second, which is due at 15 within the same advance. The clock
    // therefore has to cope with its timers changing while it delivers ticks.
    first->setHandler([&] {
        second = factory.createTimer();
        second->setHandler([&] {
            ++secondTicks;
            second.reset(); // destroys itself while ticking
        });
        second->setInterval(5);
        second->setEnabled(true);
        // The reset comes last because it destroys the timer whose handler is running; nothing
        // captured is used after it.
        first.reset();
    });
    first->setInterval(10);
    first->setEnabled(true);
    clock.advance(100);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(secondTicks, 1);
    EXPECT_EQ(clock.activeTimerCount(), 0);
}

TEST(ManualClockTest, BusyWaitAdvancesWithoutTicksAndAnOverdueTimerTicksOnce)
{
    ManualClock clock;
    ManualTimerFactory factory(clock);
    int ticks = 0;
    auto timer = factory.createTimer();
    timer->setHandler([&] { ++ticks; });
    timer->setInterval(10);
    timer->setEnabled(true);
    // The timer would have been due at 10, 20 and 30, yet the busy wait only moves the clock. The
    // advance by 0 then delivers one tick for all three.
    clock.busyWait(35);
    EXPECT_EQ(clock.ticks(), 35);
    EXPECT_EQ(ticks, 0);
    clock.advance(0);
    EXPECT_EQ(ticks, 1);
    clock.advance(10);
    EXPECT_EQ(ticks, 2);

    timer->setEnabled(false);
    clock.advance(100);
    // An enabled timer with interval 0 stays silent, just as the disabled one did over the 100
    // before.
    timer->setInterval(0);
    timer->setEnabled(true);
    clock.advance(100);
    EXPECT_EQ(ticks, 2);
}

// Ticks can come late on a loaded machine, never early: every bound below is a lower one.
TEST(QtTimerTest, NewIntervalRestartsTheCount)
{
    platform::QtTimerFactory factory;
    auto timer = factory.createTimer();
    QElapsedTimer elapsed;
    qint64 firstTick = -1;
    timer->setHandler([&] {
        if (firstTick < 0)
            firstTick = elapsed.elapsed();
    });
    // An interval far longer than the wait before the restart, so that a loaded machine that
    // stalls the test for a while still restarts the timer before its first tick.
    constexpr int IntervalMs = 1000;
    elapsed.start();
    timer->setInterval(IntervalMs);
    timer->setEnabled(true);
    while (elapsed.elapsed() < 60)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // A tick before the restart would leave nothing to measure, so the test stops here.
    ASSERT_LT(firstTick, 0);
    // Read before the restart, so that the lower bound cannot lie later than the restart itself.
    const qint64 restartedAt = elapsed.elapsed();
    timer->setInterval(IntervalMs);
    // The limit of ten seconds ends the loop if no tick comes; firstTick is then still -1 and
    // fails the check below.
    while (firstTick < 0 && elapsed.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // With a restart at 60 the first tick must show 1059 or more. A timer that kept its old count
    // would tick near 1000 and fail.
    EXPECT_GE(firstTick, restartedAt + IntervalMs - 1);
}

TEST(QtTimerTest, DisabledOrZeroIntervalTimersNeverTick)
{
    platform::QtTimerFactory factory;
    int ticks = 0;
    auto disabled = factory.createTimer();
    auto zero = factory.createTimer();
    disabled->setHandler([&] { ++ticks; });
    zero->setHandler([&] { ++ticks; });
    disabled->setInterval(1);
    // This timer is never given an interval, so the test also relies on a new timer starting with
    // 0. Being enabled is kept apart from ticking: isEnabled() stays true.
    zero->setEnabled(true);
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 30)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(zero->isEnabled());
    EXPECT_FALSE(disabled->isEnabled());
}

TEST(QtTimerTest, ATickMayDestroyItsTimer)
{
    platform::QtTimerFactory factory;
    std::unique_ptr<platform::Timer> timer = factory.createTimer();
    int ticks = 0;
    timer->setHandler([&] {
        // Counted before the reset, which destroys the timer in the middle of its own tick.
        ++ticks;
        timer.reset();
    });
    timer->setInterval(1);
    timer->setEnabled(true);
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer);
}

TEST(QtClockTest, BusyWaitLastsAtLeastItsLength)
{
    platform::QtClock clock;
    QElapsedTimer elapsed;
    elapsed.start();
    const std::int64_t before = clock.ticks();
    clock.busyWait(30);
    EXPECT_GE(elapsed.nsecsElapsed(), 30'000'000);
    EXPECT_GE(clock.ticks() - before, 30);
}

} // namespace

// A modal box blocks the UI thread: timers wait, and a timer that came due ticks once after it.
TEST(QtTimerTest, TicksWaitForAHoldAndComeOnceAfterIt)
{
    platform::QtTimerFactory factory;
    auto held = factory.createTimer();
    auto stopped = factory.createTimer();
    int heldTicks = 0;
    int stoppedTicks = 0;
    held->setHandler([&] { ++heldTicks; });
    stopped->setHandler([&] { ++stoppedTicks; });
    // The list holds plain pointers because an initializer list would have to copy the owning
    // ones.
    for (auto* timer : {held.get(), stopped.get()}) {
        timer->setInterval(5);
        timer->setEnabled(true);
    }
    const auto spin = [](int ms) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    {
        const platform::TickHold hold;
        spin(40);
        EXPECT_EQ(heldTicks, 0);
        // Its tick came due during the hold; disabling it must drop that tick, so stoppedTicks
        // stays 0 to the end.
        stopped->setEnabled(false);
    }
    // Set after the hold has ended but before events run again, while the tick owed from the 40 ms
    // spin is still undelivered.
    held->setInterval(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(heldTicks, 0) << "a new interval drops the tick that came due before it";

    {
        const platform::TickHold hold;
        // Longer than the 1000 ms interval, so one tick comes due inside this hold and is
        // delivered by the processEvents() after it.
        spin(1100);
        EXPECT_EQ(heldTicks, 0);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(heldTicks, 1);
    EXPECT_EQ(stoppedTicks, 0);
}
