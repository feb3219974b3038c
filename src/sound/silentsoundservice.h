// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/filesystem.h"
#include "sound/soundservice.h"
#include "sound/waveinfo.h"

#include <cstdint>
#include <optional>

namespace sound
{

// Plays nothing, but a sound counts as playing for its real length (from the WAV header),
// so everything that waits for a sound waits as long as with sound hardware.
class SilentSoundService : public SoundService
{
public:
    SilentSoundService(platform::Clock& clock, const platform::FileSystem& files)
        : m_clock(clock), m_files(files)
    {
    }

    bool play(const QString& path, unsigned flags) override;
    bool isPlaying() const override;
    bool isPlayable(const QString& path) override { return playableWave(path).has_value(); }

private:
    std::optional<WaveInfo> playableWave(const QString& path) const;

    platform::Clock& m_clock;
    const platform::FileSystem& m_files;
    bool m_sounding = false;
    bool m_looping = false;
    std::int64_t m_endTicks = 0;
};

} // namespace sound
