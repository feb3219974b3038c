// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sounddevice.h"

#include "sound/sdlsoundservice.h"
#include "sound/soundlog.h"

namespace sound
{

// Makes at most two attempts at a device: the first passes no driver name and leaves the choice to
// SDL, and only a null from it leads to the second.
std::unique_ptr<SoundService> openSdlSoundDevice(platform::Clock& clock,
                                                 const platform::FileSystem& files)
{
    if (auto device = SdlSoundService::open(clock, files))
        return device;
    qCInfo(lcSound) << "falling back to SDL's dummy driver: sounds are timed, not heard";
    return SdlSoundService::open(clock, files, QStringLiteral("dummy"));
}

} // namespace sound
