#pragma once

#include "platform/clock.h"
#include "sound/soundservice.h"

#include <cstdint>

namespace sound
{

// Plays nothing, but a sound counts as playing for its real length (from the WAV header),
// so everything that waits for a sound waits as long as with sound hardware.
class SilentSoundService : public SoundService
{
public:
    explicit SilentSoundService(platform::Clock& clock) : m_clock(clock) {}

    bool play(const QString& path, unsigned flags) override;
    bool isPlaying() const override;

private:
    platform::Clock& m_clock;
    bool m_sounding = false;
    bool m_looping = false;
    std::int64_t m_endTicks = 0;
};

} // namespace sound
