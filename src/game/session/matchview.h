// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/matchevent.h"
#include "game/seat.h"

#include <QList>
#include <optional>

class Match;

// A card that was turned face up during the match, as everyone at the table saw it.
struct SeenCard {
    // Where it lies now; 0 once it left the table, or once a reshuffle moved it face down.
    int place = 0;
    Face face;
    int pair = 0; // the pair it belongs to: the same number for both cards of a pair
    bool matched = false;
    bool operator==(const SeenCard&) const = default;
};

// What a player may know of a match: the places that still hold a card, the cards face up now,
// and the cards turned so far with their faces and pairs. It never tells anything of a card
// that was not turned. It follows the match as it goes on.
class MatchView
{
public:
    int pairCount() const;
    int cardCount() const;
    bool isOnTable(int place) const;
    bool isFaceUp(int place) const;
    // The card at `place` when it was turned since it came to lie there.
    std::optional<SeenCard> seenAt(int place) const;
    // Every card turned so far, each once, in the order they were first turned.
    QList<SeenCard> seenCards() const;

    int seatCount() const;
    const Seat& seat(int number) const;
    int currentSeat() const;
    // The seconds left of a timed game; 0 in a game without a time limit.
    int secondsLeft() const;

private:
    friend class Match;
    explicit MatchView(const Match& match) : m_match(match) {}

    const Match& m_match;
};
