#include "game/results/statistics.h"

#include "game/gamestate.h"

#include <algorithm>
#include <utility>

void rankPlayers(GameState& state)
{
    const int count = std::clamp<int>(state.PlayerCount, 0, GameState::MaxPlayers);
    for (int i = 1; i < count; ++i) {
        for (int j = i + 1; j <= count; ++j) {
            if (state.PlayerMatches[j] > state.PlayerMatches[i]) {
                std::swap(state.PlayerMatches[i], state.PlayerMatches[j]);
                std::swap(state.PlayerNames[i], state.PlayerNames[j]);
            }
        }
    }
}

int cardMissTotal(const GameState& state)
{
    const int cards = std::clamp(2 * state.PairCount, 0, GameState::MaxCards);
    int total = 0; // wider than a counter: a long game may pass 32767 in sum
    for (int card = 1; card <= cards; ++card)
        total += state.CardMissCounts[card];
    return total;
}

int matchRatio(int cardsMatched, const GameState& state)
{
    const int total = cardMissTotal(state);
    if (total <= 0)
        return 0;
    return static_cast<int>(static_cast<double>(cardsMatched) / total * 100.0);
}
