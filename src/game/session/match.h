// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/boardrandom.h"
#include "game/session/countdown.h"
#include "game/session/deck.h"
#include "game/session/matchevent.h"
#include "game/session/matchview.h"
#include "game/seat.h"

#include <QList>
#include <cstdint>

// The facts of one game, without a window, texts, file names or delays: the deck and the random
// sequence, the seats, whose turn it is and the cards it turned, the streak, the turns towards
// the next reshuffle, the seconds left and the misses counted per place. Every input returns
// what happened, in order; an input that the game does not allow at that moment changes nothing
// and returns no event.
//
// A turn goes: reveal(first), reveal(second), resolveTurn() (the pair matched or missed),
// endTurn() (the pair leaves the table, or the cards lie face down again), nextTurn() (a
// reshuffle when due, and the next turn).
class Match
{
public:
    struct Setup {
        int pairCount = 10;
        QList<Seat> seats; // one to four
        // The seat that had the last turn of the game before (0 before the first game): the
        // first turn goes to the seat after it.
        int lastSeat = 0;
        int timeLimitSeconds = 0; // 0: no time limit
        bool reshuffle = false;   // the cards on the table are laid out anew every tenth turn
    };

    static constexpr int ReshuffleTurns = 10;

    Match(Setup setup, std::uint32_t seed);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Draws the pairs among the complete pairs of `items` and lays them out face down; false when
    // the items hold too few pairs.
    // `chosen`: pairs to deal first, as Deck::dealFrom takes them.
    bool deal(const QList<records::Item>& items, const QList<int>& chosen = {});
    // The game's random sequence, for the draws that the board makes itself (its card back, the
    // order of the opening deal), so that one seed gives one whole game.
    BoardRandom& random() { return m_random; }

    MatchEvents begin();
    MatchEvents reveal(int place);
    MatchEvents resolveTurn();
    void endTurn();
    MatchEvents nextTurn();
    MatchEvents tickSecond();

    const MatchView& view() const { return m_view; }
    // Every card's face, turned or not: for the board's window, never for a player.
    const Deck& deck() const { return m_deck; }

    int pairCount() const { return m_deck.pairCount(); }
    int cardCount() const { return m_deck.cardCount(); }
    int seatCount() const { return int(m_seats.size()); }
    const Seat& seat(int number) const { return m_seats.at(number - 1); }
    int currentSeat() const { return m_seat; }
    bool isOnTable(int place) const;
    bool isFaceUp(int place) const { return place != 0 && (place == m_first || place == m_second); }
    int firstCard() const { return m_first; }
    int secondCard() const { return m_second; }
    // How often the card at `place` was one of a missed pair; a card matched without a miss
    // counts 1.
    int missCount(int place) const { return m_missCounts.at(place); }
    int turnsSinceReshuffle() const { return m_turnsSinceReshuffle; }
    bool isReshuffleDue() const;
    int secondsLeft() const { return m_countdown.secondsLeft(); }
    bool isTimed() const { return m_timed; }
    bool isOver() const { return m_over; }

private:
    friend class MatchView;

    enum class Phase { Dealt, Choosing, Revealed, Resolved, Ended };

    // What the table knows of each card, by the place it was dealt to.
    struct Memory {
        bool seen = false;
        int place = 0; // where it was last seen lying; 0 when that is not known or it left
        Face face;
        int pair = 0;
        bool matched = false;
    };

    void remember(int place);
    void forgetPlace(int place);
    void reshuffle(MatchEvents& events);
    void passTurn();
    SeenCard seenCard(const Memory& memory) const;

    BoardRandom m_random;
    Deck m_deck;
    QList<Seat> m_seats;
    Countdown m_countdown;
    bool m_timed = false;
    bool m_reshuffle = false;
    MatchView m_view{*this};

    Phase m_phase = Phase::Dealt;
    bool m_over = false;
    bool m_lastMatched = false;
    int m_seat = 0;
    int m_first = 0;
    int m_second = 0;
    int m_streak = 0;
    int m_turnsSinceReshuffle = 0;
    QList<int> m_missCounts; // per place, index 0 unused
    QList<int> m_cardAt;     // the card lying at each place, by the place it was dealt to
    QList<Memory> m_memory;  // per card, index 0 unused
    QList<int> m_seenOrder;  // the cards in the order they were first turned
};
