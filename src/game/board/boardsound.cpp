// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/boardsound.h"

#include "game/gamecontext.h"

BoardSound::BoardSound(GameContext& context) : m_context(context), OmegaWave1(context.sound) {}

void BoardSound::apply(const board::SoundPlayed& event)
{
    play(m_context.systemSound(event.sound));
}

void BoardSound::apply(const board::FilePlayed& event)
{
    play(event.path);
}

void BoardSound::apply(const board::WarningPlayed& event)
{
    // The warning is played unforced, then the flag is put back, so sounds after it are treated as
    // they were before.
    const bool forcePlay = OmegaWave1.ForcePlay;
    OmegaWave1.ForcePlay = false;
    play(m_context.systemSound(event.sound));
    OmegaWave1.ForcePlay = forcePlay;
}

void BoardSound::apply(const board::SoundsForced&)
{
    OmegaWave1.ForcePlay = true;
}

void BoardSound::apply(const board::ProbeHeld& event)
{
    // The probe is only loaded here; secondSoundOver() plays it. Forced, it would not wait for the
    // card's sound to end.
    OmegaWave1.ForcePlay = false;
    OmegaWave1.WaveFile = m_context.systemSound(event.sound);
}

void BoardSound::apply(const board::SoundStopped&)
{
    OmegaWave1.StopWave();
}

bool BoardSound::secondSoundOver()
{
    // isPlaying() is asked only when the probe did not play. It ends the wait when the probe fails
    // though nothing is sounding.
    return OmegaWave1.PlayWave() || !m_context.sound.isPlaying();
}

void BoardSound::play(const QString& path)
{
    OmegaWave1.WaveFile = path;
    OmegaWave1.PlayWave();
}
