// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/gamesetup.h"

#include <cstdint>
#include <optional>

struct GameContext;

// The game the launcher set up in the game state, with its gameset read and decoded; nullopt
// when the gameset cannot be played (its message shown, and the launcher back or the program
// ended as the fault asks).
std::optional<GameSetup> readBoardSetup(GameContext& context, int pairCount, std::uint32_t seed);

// The full path of the media file `file` in the chosen gameset's folder; empty when it is not
// there or not one plain file name.
QString gamesetMediaPath(const GameContext& context, const QString& file);
