// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/matchevent.h"

#include <functional>

class MatchView;

// Who plays a seat: a person at the mouse and keyboard, or the computer.
//
// The board tells a seat's player at the start of each of its turns, once the cards take
// clicks: after the opening deal, and after every step of the turn before (its sounds and
// waits, a reshuffle). `reveal` turns a card exactly as a click on it does, with the same
// checks, faces, sounds and waits; it returns false when the card does not turn (not this
// seat's turn, no card there, the turn's first card again, the turn's second card already
// turned). After the second card the board evaluates the turn and tells the next turn's player.
// A computer player keeps `reveal` and calls it later from a timer of the board's timer
// factory, so that tests drive it with the manual clock; `view` follows the game as it goes on.
class Player
{
public:
    using Reveal = std::function<bool(int place)>;

    virtual ~Player() = default;

    virtual void turnStarted(const MatchView& view, const Reveal& reveal) = 0;
    // Every fact of the match as the table sees it, whoever turned the cards.
    virtual void observe(const MatchView& view, const MatchEvent& event)
    {
        (void)view;
        (void)event;
    }
    // While a question or a window stands over the game, the player turns no card.
    virtual void setWaiting(bool waiting) { (void)waiting; }
    // The game is over or left: no card is turned any more.
    virtual void stop() {}
};

// A person's player: the cards that the mouse or the keyboard choose are turned through the
// turn's reveal.
class PersonPlayer : public Player
{
public:
    void turnStarted(const MatchView& view, const Reveal& reveal) override;
    // A click on the card at `place`, or Enter on it; false when it does not turn.
    bool cardChosen(int place);

private:
    Reveal m_reveal;
};
