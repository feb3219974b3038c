// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/match.h"

#include <algorithm>

using namespace matchevent;

// Keeps the rules of a pairs game as a cycle of phases: Dealt, Choosing, Revealed, Resolved, Ended
// and back to Choosing. A card's id is the place it was dealt to; m_cardAt leads from a place to
// the id lying there, and m_memory from an id to what was seen of it, so both must change together
// when cards move or leave. MatchView reads this state and gives out faces only of cards already
// turned. The per-place lists have an unused entry 0, and an empty seat list becomes one default
// seat.
Match::Match(Setup setup, std::uint32_t seed)
    : m_random(seed), m_deck(setup.pairCount), m_seats(std::move(setup.seats)),
      m_countdown(setup.timeLimitSeconds), m_timed(setup.timeLimitSeconds > 0),
      m_reshuffle(setup.reshuffle), m_seat(setup.lastSeat), m_missCounts(cardCount() + 1, 0),
      m_cardAt(cardCount() + 1, 0), m_memory(cardCount() + 1)
{
    if (m_seats.isEmpty())
        m_seats.append(Seat{});
}

bool Match::deal(const QList<records::Item>& items, const QList<int>& chosen)
{
    if (!m_deck.dealFrom(items, m_random, chosen))
        return false;
    // At the start each card's id equals its place; the two part at the first reshuffle.
    for (int place = 1; place <= cardCount(); ++place)
        m_cardAt[place] = place;
    return true;
}

bool Match::isOnTable(int place) const
{
    return place >= 1 && place <= cardCount() && !m_deck.card(place).isFree();
}

bool Match::isReshuffleDue() const
{
    return m_reshuffle && m_turnsSinceReshuffle == ReshuffleTurns;
}

MatchEvents Match::begin()
{
    // Entry 1 is still 0 when no deal has succeeded, so the game cannot begin on an empty table.
    if (m_phase != Phase::Dealt || m_cardAt.value(1) == 0)
        return {};
    passTurn();
    m_phase = Phase::Choosing;
    return {TurnStarted{m_seat}};
}

void Match::passTurn()
{
    // With three seats, seat 3 becomes 4 and wraps to 1; a last seat of 0 becomes 1. A number
    // below 1 also ends at seat 1.
    if (++m_seat > seatCount() || m_seat < 1)
        m_seat = 1;
    m_streak = 0;
}

MatchEvents Match::reveal(int place)
{
    // The last test refuses the card already turned as a partner for itself.
    if (m_over || m_phase != Phase::Choosing || !isOnTable(place) || place == m_first)
        return {};
    int turnCard = 1;
    if (m_first == 0) {
        m_first = place;
    } else {
        m_second = place;
        turnCard = 2;
        // A turn counts towards the reshuffle once its second card is up, whether the pair matches
        // or not.
        ++m_turnsSinceReshuffle;
        m_phase = Phase::Revealed;
    }
    remember(place);
    const Card& card = m_deck.card(place);
    return {CardRevealed{place, turnCard, Face{card.type, card.content}}};
}

void Match::remember(int place)
{
    const int id = m_cardAt.at(place);
    Memory& memory = m_memory[id];
    // Face and pair never change, so they are stored at the first turning only, which also keeps
    // each id once in m_seenOrder.
    if (!memory.seen) {
        const Card& card = m_deck.card(place);
        memory.seen = true;
        memory.face = Face{card.type, card.content};
        memory.pair = card.pair;
        m_seenOrder.append(id);
    }
    // Updated at every turning, since a reshuffle may have moved the card.
    memory.place = place;
}

MatchEvents Match::resolveTurn()
{
    if (m_over || m_phase != Phase::Revealed)
        return {};
    m_phase = Phase::Resolved;
    m_lastMatched = m_deck.isPair(m_first, m_second);
    if (!m_lastMatched) {
        // Misses belong to the place, not the card: a reshuffle leaves these counts where they
        // are.
        ++m_missCounts[m_first];
        ++m_missCounts[m_second];
        m_streak = 0;
        return {PairMissed{m_seat, m_first, m_second}};
    }
    // A count of 0 becomes 1, while a count of 3 stays 3.
    for (const int place : {m_first, m_second})
        m_missCounts[place] = std::max(m_missCounts[place], 1);
    ++m_seats[m_seat - 1].matches;
    ++m_streak;
    MatchEvents events{PairMatched{m_seat, m_first, m_second, m_streak}};
    // The matches of all seats together tell when the table is done: with 10 pairs, 6 and 4 end
    // the game.
    int found = 0;
    for (const Seat& seat : m_seats)
        found += seat.matches;
    if (found >= pairCount()) {
        m_over = true;
        events.push_back(MatchOver{MatchOver::Reason::AllPairsFound});
    }
    return events;
}

void Match::endTurn()
{
    // Does not ask m_over, so the last pair can still be taken off the table after the game is
    // decided.
    if (m_phase != Phase::Resolved)
        return;
    if (m_lastMatched) {
        for (const int place : {m_second, m_first})
            forgetPlace(place);
    }
    m_first = m_second = 0;
    m_phase = Phase::Ended;
}

// The pair leaves the table: its cards are remembered as matched, at no place.
void Match::forgetPlace(int place)
{
    Memory& memory = m_memory[m_cardAt.at(place)];
    memory.place = 0;
    memory.matched = true;
    m_cardAt[place] = 0;
    m_deck.clear(place);
}

MatchEvents Match::nextTurn()
{
    if (m_over || m_phase != Phase::Ended)
        return {};
    MatchEvents events;
    // Done between turns, when endTurn() has already reset both turned cards, so no face-up place
    // can go stale.
    if (isReshuffleDue())
        reshuffle(events);
    // A match keeps the turn with the same seat. A lone seat always goes on, its streak already
    // cleared by the miss.
    if (!m_lastMatched && seatCount() > 1)
        passTurn();
    m_phase = Phase::Choosing;
    events.push_back(TurnStarted{m_seat});
    return events;
}

void Match::reshuffle(MatchEvents& events)
{
    QList<int> from;
    for (int place = 1; place <= cardCount(); ++place) {
        if (isOnTable(place))
            from.append(place);
    }
    // Ids are collected in the order of `from`, the order gather() uses too, so entry i of `cards`
    // and of `to` mean the same card. With ids 2 and 5 going to places 7 and 1, place 7 holds id 2
    // and place 1 holds id 5.
    QList<int> cards;
    for (const int place : from) {
        cards.append(m_cardAt.at(place));
        m_cardAt[place] = 0;
    }
    // Every place is free now: the cards spread over the places of found pairs too.
    const QList<int> to = m_deck.spread(m_deck.gather(from), m_random);
    for (int i = 0; i < to.size(); ++i) {
        m_cardAt[to.at(i)] = cards.at(i);
        m_memory[cards.at(i)].place = 0; // laid out face down: nobody saw where
    }
    m_turnsSinceReshuffle = 0;
    events.push_back(Reshuffled{from, to});
}

MatchEvents Match::tickSecond()
{
    if (!m_timed || m_over)
        return {};
    const Countdown::Tick tick = m_countdown.tick();
    MatchEvents events{SecondsLeft{secondsLeft(), tick == Countdown::Tick::Warning}};
    if (tick == Countdown::Tick::TimeUp) {
        // Time can run out in any phase; from here on reveal, resolveTurn and nextTurn return no
        // events.
        m_over = true;
        events.push_back(MatchOver{MatchOver::Reason::TimeUp});
    }
    return events;
}

SeenCard Match::seenCard(const Memory& memory) const
{
    return SeenCard{memory.place, memory.face, memory.pair, memory.matched};
}

// The view

int MatchView::pairCount() const
{
    return m_match.pairCount();
}

int MatchView::cardCount() const
{
    return m_match.cardCount();
}

bool MatchView::isOnTable(int place) const
{
    return m_match.isOnTable(place);
}

bool MatchView::isFaceUp(int place) const
{
    return m_match.isOnTable(place) && m_match.isFaceUp(place);
}

std::optional<SeenCard> MatchView::seenAt(int place) const
{
    // A free place has id 0 in m_cardAt, so this test also keeps the unused memory entry out of
    // the lookup.
    if (!m_match.isOnTable(place))
        return std::nullopt;
    const Match::Memory& memory = m_match.m_memory.at(m_match.m_cardAt.at(place));
    // After a reshuffle a seen card has place 0 until it is turned again, so its new place does
    // not give it away.
    if (!memory.seen || memory.place != place)
        return std::nullopt;
    return m_match.seenCard(memory);
}

QList<SeenCard> MatchView::seenCards() const
{
    QList<SeenCard> cards;
    // Matched cards stay in the list, with place 0 and their matched mark set.
    for (const int id : m_match.m_seenOrder)
        cards.append(m_match.seenCard(m_match.m_memory.at(id)));
    return cards;
}

int MatchView::seatCount() const
{
    return m_match.seatCount();
}

const Seat& MatchView::seat(int number) const
{
    return m_match.seat(number);
}

int MatchView::currentSeat() const
{
    return m_match.currentSeat();
}

int MatchView::secondsLeft() const
{
    // An untimed game gives 0 as well, so 0 alone does not mean that time is up.
    return m_match.isTimed() ? m_match.secondsLeft() : 0;
}
