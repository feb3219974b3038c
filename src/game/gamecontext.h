#pragma once

#include "game/gamestate.h"
#include "game/screens.h"
#include "platform/services.h"
#include "sound/soundservice.h"
#include "sound/systemsounds.h"

// What every screen of the main program is built with.
struct GameContext {
    platform::Services& services;
    sound::SoundService& sound;
    GameState& state;
    Screens& screens;

    // Full path of a system sound such as "_click1.wav".
    QString systemSound(const QString& name) const { return services.inProgramFolder(name); }
    QString systemSound(sound::Sound sound) const { return systemSound(sound::fileName(sound)); }
};
