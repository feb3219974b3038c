// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/boardrandom.h"
#include "game/session/computermind.h"
#include "game/session/matchevent.h"

#include <QList>
#include <functional>

class Match;

// A player who turns any card on the table, remembering nothing: the weakest opponent for
// games played without a window.
class RandomChooser : public CardChooser
{
public:
    explicit RandomChooser(std::uint32_t seed) : m_random(seed) {}
    void observe(const MatchView&, const MatchEvent&) override {}
    int firstCard(const MatchView& view) override { return anyOnTable(view, 0); }
    int secondCard(const MatchView& view, int first) override { return anyOnTable(view, first); }

private:
    int anyOnTable(const MatchView& view, int except);
    BoardRandom m_random;
};

// Plays a dealt match to its end without a window: each seat's chooser turns its cards, and
// every fact goes to every chooser. `revealing` hears of each card before it is turned (the
// seat, the place). False when a chooser chose a card that does not turn.
bool autoPlay(Match& match, const QList<CardChooser*>& choosers,
              const std::function<void(int seat, int place)>& revealing = {});
