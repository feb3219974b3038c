// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/filesystem.h"
#include "sound/soundservice.h"

#include <memory>

namespace sound
{

// The audio device through SDL2 with SDL's choice of driver; failing that, SDL's dummy
// driver; null when neither opens. Blocks while SDL probes the sound servers and drivers.
std::unique_ptr<SoundService> openSdlSoundDevice(platform::Clock& clock,
                                                 const platform::FileSystem& files);

// The name of the function by which the sound device module opens it: a SoundService*
// (null: none) made by `SoundService* (platform::Clock&, const platform::FileSystem&)`, owned
// by the caller.
inline constexpr char OpenSoundDeviceSymbol[] = "twz_open_sound_device";
inline constexpr char SoundDeviceModule[] = "sound device.so";

} // namespace sound
