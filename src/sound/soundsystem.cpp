#include "sound/soundsystem.h"

#include "sound/sdlsoundservice.h"
#include "sound/silentsoundservice.h"

namespace sound
{

std::unique_ptr<SoundService> createSoundService(platform::Clock& clock)
{
    if (auto device = SdlSoundService::open(clock))
        return device;
    if (auto dummy = SdlSoundService::open(clock, QStringLiteral("dummy")))
        return dummy;
    return std::make_unique<SilentSoundService>(clock);
}

} // namespace sound
