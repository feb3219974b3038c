#pragma once

#include "platform/clock.h"
#include "sound/soundservice.h"

#include <memory>

namespace sound
{

// The sound service of the whole process: the audio device through SDL2_mixer; failing that,
// SDL's dummy driver; failing that, the silent clock service. Make one, in main().
std::unique_ptr<SoundService> createSoundService(platform::Clock& clock);

} // namespace sound
