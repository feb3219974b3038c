// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtclock.h"
#include "platform/qtfilesystem.h"
#include "sound/sdlsoundservice.h"
#include "support/capturedlog.h"

#include <gtest/gtest.h>

// Opens the SDL sound service with a driver name that does not exist and then with SDL's dummy
// driver, and checks that each attempt logs exactly one message with the outcome and the driver's
// name.
TEST(SoundLog, SaysWhyNoDeviceOpenedAndWhichOneDid)
{
    platform::QtClock clock;
    platform::QtFileSystem files;
    {
        // Ends with its block, before the second capture starts.
        const support::CapturedLog log;
        EXPECT_FALSE(sound::SdlSoundService::open(clock, files, QStringLiteral("nosuchdriver")));
        EXPECT_EQ(log.holding({"twindle.sound", "no audio driver", "nosuchdriver"}).size(), 1)
            << log.messages().join('\n').toStdString();
    }
    const support::CapturedLog log;
    EXPECT_TRUE(sound::SdlSoundService::open(clock, files, QStringLiteral("dummy")));
    EXPECT_EQ(log.holding({"twindle.sound", "audio device opened on", "dummy"}).size(), 1)
        << log.messages().join('\n').toStdString();
}
