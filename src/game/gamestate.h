// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/seat.h"

#include <QString>

#include <array>
#include <cstdint>

// The one record through which the screens hand a game to one another. Never reset as a
// whole: each screen overwrites only its own fields.
struct GameState {
    static constexpr int MaxCategories = 50;
    static constexpr int MaxPlayers = 4;
    static constexpr int MaxCards = 42;

    QString GameFile; // "dir/dir.twd", relative to the program folder
    QString GameDir;
    QString CategoryName;
    // The gameset directory the editor last had open: the next launcher selects its category
    // once, over the saved one. Empty when there is none.
    QString CategoryToSelect;
    std::array<QString, MaxCategories + 1> CategoryNames; // index 0: "Choose Category", empty
    std::array<QString, MaxCategories + 1> CategoryDirs;
    std::int16_t CategoryCount = 0;
    // 1..4: the players' names, who plays each seat, the pairs each found in the current game
    std::array<Seat, MaxPlayers + 1> Seats;
    std::int16_t PlayerCount = 0;
    std::int16_t CurrentPlayer = 0;
    std::int16_t PairCount = 0;
    bool TimedGame = false;
    QString TimeLimitText;
    QString TimeDisplayText;
    bool IntermittentShuffle = false;
    bool CustomCardBack = false;
    std::array<std::int16_t, MaxCards + 1> CardMissCounts{}; // 1..42
    // Text cards read aloud, in this espeak-ng voice (the desktop's language when empty).
    bool ReadTextAloud = false;
    QString Voice;
};
