// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/seat.h"

#include <QList>

struct MatchRecord;

// The game's seats ordered by matches, best first, each with the pairs it found.
QList<Seat> rankPlayers(const MatchRecord& game);

// The whole part of (cardsMatched / the game's miss counters added up) x 100, in double
// precision; 0 when no card was counted at all.
int matchRatio(int cardsMatched, const MatchRecord& game);
