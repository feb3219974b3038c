#include "sound/sounddevice.h"

#include "sound/sdlsoundservice.h"

namespace sound
{

std::unique_ptr<SoundService> openSdlSoundDevice(platform::Clock& clock)
{
    if (auto device = SdlSoundService::open(clock))
        return device;
    return SdlSoundService::open(clock, QStringLiteral("dummy"));
}

} // namespace sound
