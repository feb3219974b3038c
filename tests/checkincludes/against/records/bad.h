#pragma once

// A record that knows the game: what the include check must refuse.
#include "game/gamestate.h"
