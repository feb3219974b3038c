// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/countdown.h"

#include <gtest/gtest.h>

TEST(Countdown, OneSecondOfTheLabel)
{
    struct Case {
        const char* before;
        const char* after;
        bool warn;
        bool timeUp;
    };
    // The rows ending in 1:10 and 1:00 read 10 and 00 after the colon while a minute still
    // remains, so a check on that part alone would fail here. 0:10 stands in the table twice:
    // reaching it warns, leaving it does not.
    const Case cases[] = {
        {"1:00", "0:59", false, false}, {"5:00", "4:59", false, false},
        {"1:10", "1:09", false, false}, {"1:11", "1:10", false, false},
        {"0:11", "0:10", true, false},  {"0:10", "0:09", false, false},
        {"1:01", "1:00", false, false}, {"0:02", "0:01", false, false},
        {"0:01", "0:00", false, true},
    };
    for (const Case& c : cases) {
        Countdown countdown(QString::fromLatin1(c.before));
        EXPECT_EQ(countdown.text(), QString::fromLatin1(c.before));
        const Countdown::Tick tick = countdown.tick();
        EXPECT_EQ(countdown.text(), QString::fromLatin1(c.after)) << c.before;
        // Comparing the result of == with the flag tests both ways, so a row with warn false fails
        // on an unwanted warning.
        EXPECT_EQ(tick == Countdown::Tick::Warning, c.warn) << c.before;
        EXPECT_EQ(tick == Countdown::Tick::TimeUp, c.timeUp) << c.before;
    }
}

TEST(Countdown, FifteenSecondsWarnOnTheFifthTickAndEndOnTheFifteenth)
{
    Countdown countdown(QStringLiteral("0:15"));
    for (int second = 1; second <= 15; ++second) {
        const Countdown::Tick tick = countdown.tick();
        // From 15 seconds, tick 5 leaves 10 and tick 15 leaves 0.
        EXPECT_EQ(tick == Countdown::Tick::Warning, second == 5) << second;
        EXPECT_EQ(tick == Countdown::Tick::TimeUp, second == 15) << second;
    }
    EXPECT_EQ(countdown.text(), QStringLiteral("0:00"));
    EXPECT_EQ(countdown.secondsLeft(), 0);
}
