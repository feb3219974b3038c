#include "sound/soundsystem.h"

#include "sound/sdlsoundservice.h"
#include "sound/silentsoundservice.h"

namespace sound
{

std::unique_ptr<SoundService> createSoundService(platform::Clock& clock,
                                                 const platform::FileSystem& files)
{
    if (auto device = SdlSoundService::open(clock, files))
        return device;
    if (auto dummy = SdlSoundService::open(clock, files, QStringLiteral("dummy")))
        return dummy;
    return std::make_unique<SilentSoundService>(clock, files);
}

} // namespace sound
