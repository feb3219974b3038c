#pragma once

#include "platform/clock.h"
#include "platform/filesystem.h"
#include "sound/soundservice.h"

#include <memory>

namespace sound
{

// The sound service of the whole process: the audio device through SDL2_mixer; failing that,
// SDL's dummy driver; failing that, the silent clock service. Make one, in main().
std::unique_ptr<SoundService> createSoundService(platform::Clock& clock,
                                                 const platform::FileSystem& files);

} // namespace sound
