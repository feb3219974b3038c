// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamestate.h"
#include "game/screens.h"
#include "platform/services.h"
#include "sound/soundservice.h"
#include "sound/systemsounds.h"

class SessionObserver;
namespace learning
{
class GameRecord;
}

// What every screen of the main program is built with.
struct GameContext {
    platform::Services& services;
    sound::SoundService& sound;
    GameState& state;
    Screens& screens;
    // The record of games, and what hands it each game; none in tests that do not look at it.
    learning::GameRecord* record = nullptr;
    SessionObserver* gamesObserver = nullptr;

    // Full path of a system sound's file in the program folder.
    QString systemSound(sound::Sound sound) const
    {
        return services.inProgramFolder(sound::fileName(sound));
    }
};
