#include "sound/sounddevice.h"

#include "sound/sdlsoundservice.h"

namespace sound
{

std::unique_ptr<SoundService> openSdlSoundDevice(platform::Clock& clock,
                                                 const platform::FileSystem& files)
{
    if (auto device = SdlSoundService::open(clock, files))
        return device;
    return SdlSoundService::open(clock, files, QStringLiteral("dummy"));
}

} // namespace sound
