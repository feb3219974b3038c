// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/afterfirstframe.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace
{

// In milliseconds, and far longer than the waits of the test that uses it, so a run seen there
// comes from the window's exposure and not from the time limit.
constexpr int Never = 60000;

TEST(AfterFirstFrame, RunsOnceAfterTheFirstWindowIsExposed)
{
    int runs = 0;
    bool exposedWhenRun = false;
    QWidget window;
    widgets::afterFirstFrame(
        [&] {
            ++runs;
            // windowHandle() is null until the widget has a native window, so it is tested before
            // isExposed() is called on it.
            exposedWhenRun = window.windowHandle() && window.windowHandle()->isExposed();
        },
        Never);
    QTest::qWait(50);
    EXPECT_EQ(runs, 0) << "ran with no window on screen";

    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    EXPECT_TRUE(exposedWhenRun);

    // A second window and a hide and show of the first each bring a new exposure; the count must
    // stay at 1 through both.
    QWidget second;
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    window.hide();
    window.show();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstFrame, RunsAtTheLatestAfterItsTimeWhenNoWindowShows)
{
    // Far apart, so that a busy machine cannot make the early look come too late.
    constexpr int LatestMs = 1000;
    int runs = 0;
    widgets::afterFirstFrame([&] { ++runs; }, LatestMs);
    QTest::qWait(50);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 10 * LatestMs));
    // A further wait, since qWaitFor returns at the first run and would miss a second one coming
    // just after.
    QTest::qWait(100);
    EXPECT_EQ(runs, 1);
}

} // namespace
