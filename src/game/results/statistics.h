#pragma once

struct GameState;

// Orders players 1..PlayerCount by matches, best first, in place in the game state: an
// exchange sort that swaps names and matches together and never swaps equal scores directly.
void rankPlayers(GameState& state);

// Sum of the miss counters of cards 1..2 x PairCount.
int cardMissTotal(const GameState& state);

// The whole part of (cardsMatched / cardMissTotal) x 100, in double precision; 0 when no card
// was counted at all.
int matchRatio(int cardsMatched, const GameState& state);
