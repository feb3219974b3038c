// SPDX-License-Identifier: GPL-3.0-or-later
// The sound device module that the programs load on the thread that opens the audio device.
#include "sound/sounddevice.h"

extern "C" __attribute__((visibility("default"))) sound::SoundService*
twz_open_sound_device(platform::Clock& clock, const platform::FileSystem& files)
{
    return sound::openSdlSoundDevice(clock, files).release();
}
