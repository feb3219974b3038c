// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/silentsoundservice.h"

#include "sound/waveinfo.h"
#include "sound/wavepath.h"

namespace sound
{

// Gives sounds their real duration without output: play() turns the WAV header's length into an
// end tick on the clock, and isPlaying() compares the two.
bool SilentSoundService::play(const QString& path, unsigned flags)
{
    if ((flags & NoStop) && isPlaying())
        return false;
    // Cleared before the file is looked up, so an empty or unplayable path still ends the current
    // sound.
    m_sounding = false;
    m_looping = false;
    const std::optional<WaveInfo> info = playableWave(path);
    if (!info)
        return false;

    const std::int64_t length = info->durationMs();
    if (!(flags & Async)) {
        m_clock.busyWait(int(length));
        return true;
    }
    m_sounding = true;
    // A looping sound ignores m_endTicks, so one of zero length would otherwise count as playing
    // until replaced.
    m_looping = (flags & Loop) && length > 0;
    m_endTicks = m_clock.ticks() + length;
    return true;
}

std::optional<WaveInfo> SilentSoundService::playableWave(const QString& path) const
{
    const QString file = path.isEmpty() ? QString() : locateWave(m_files, path);
    if (file.isEmpty() || !isAffordableSound(file))
        return std::nullopt;
    return WaveInfo::read(file);
}

bool SilentSoundService::isPlaying() const
{
    return m_sounding && (m_looping || m_clock.ticks() < m_endTicks);
}

} // namespace sound
