// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/autoplay.h"

#include "game/session/computermind.h"
#include "game/session/match.h"
#include "game/session/matchview.h"

namespace
{

// Plays a match without a window. autoPlay() asks the current seat's chooser for two cards, then
// resolves and ends the turn and starts the next, in that fixed order. After each stage that
// yields events, tell() passes them to every chooser, so a second card is chosen with the first
// already known.
void tell(const Match& match, const QList<CardChooser*>& choosers, const MatchEvents& events)
{
    for (const MatchEvent& event : events) {
        for (CardChooser* chooser : choosers)
            chooser->observe(match.view(), event);
    }
}

} // namespace

// Collects the places still on the table and draws one evenly. Places count from 1, so an `except`
// of 0 rules out none. At least one other card must be left, as an empty list has nothing to draw.
int RandomChooser::anyOnTable(const MatchView& view, int except)
{
    QList<int> places;
    for (int place = 1; place <= view.cardCount(); ++place) {
        if (place != except && view.isOnTable(place))
            places.append(place);
    }
    return places.at(m_random.uniform(0, int(places.size()) - 1));
}

bool autoPlay(Match& match, const QList<CardChooser*>& choosers,
              const std::function<void(int seat, int place)>& revealing)
{
    tell(match, choosers, match.begin());
    while (!match.isOver()) {
        const int seat = match.currentSeat();
        CardChooser* chooser = choosers.at(seat - 1);
        const int first = chooser->firstCard(match.view());
        if (revealing)
            revealing(seat, first);
        MatchEvents events = match.reveal(first);
        // No events means the card did not turn; play stops with the turn unfinished.
        if (events.empty())
            return false;
        tell(match, choosers, events);
        const int second = chooser->secondCard(match.view(), first);
        if (revealing)
            revealing(seat, second);
        events = match.reveal(second);
        if (events.empty())
            return false;
        tell(match, choosers, events);
        tell(match, choosers, match.resolveTurn());
        match.endTurn();
        tell(match, choosers, match.nextTurn());
    }
    return true;
}
