// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/seat.h"

#include <QList>

struct GameState;

// The seats 1..PlayerCount ordered by matches, best first: an exchange sort that never swaps
// equal scores directly. The game state keeps its order.
QList<Seat> rankPlayers(const GameState& state);

// Sum of the miss counters of cards 1..2 x PairCount.
int cardMissTotal(const GameState& state);

// The whole part of (cardsMatched / cardMissTotal) x 100, in double precision; 0 when no card
// was counted at all.
int matchRatio(int cardsMatched, const GameState& state);
