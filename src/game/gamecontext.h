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

    // Full path of a system sound's file in the program folder.
    QString systemSound(sound::Sound sound) const
    {
        return services.inProgramFolder(sound::fileName(sound));
    }
};
