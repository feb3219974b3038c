// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct GameState;

namespace platform
{
struct Services;
}

// Checks the chosen gameset (GameFile, GameDir, PairCount) before a game begins: the file
// exists and can be read, every item is well formed, every picture and sound exists in the
// gameset folder, and there are enough items. The first problem is shown in one message box;
// true when the game may begin. Changes nothing on disk or in the state.
bool CheckGameset(platform::Services& services, const GameState& state);
