// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/boardevent.h"
#include "sound/owave.h"

struct GameContext;

// The board's wave player: it plays the sounds the session presents, as the wave player's
// ForcePlay stands, and tells the session when the second card's sound is over.
class BoardSound
{
public:
    explicit BoardSound(GameContext& context);

    void apply(const board::SoundPlayed& event);
    void apply(const board::FilePlayed& event);
    void apply(const board::WarningPlayed& event);
    void apply(const board::SoundsForced& event);
    void apply(const board::ProbeHeld& event);
    void apply(const board::SoundStopped& event);

    // The evaluation polls the held probe: it plays only once no other sound does.
    bool secondSoundOver();
    void stop() { OmegaWave1.StopWave(); }

private:
    void play(const QString& path);

    GameContext& m_context;
    sound::OWave OmegaWave1;
};
