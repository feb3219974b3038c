// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A record that knows the game: what the include check must refuse.
#include "game/gamestate.h"
