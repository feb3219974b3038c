// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/matchrecorder.h"

// Builds a game's record from the session's events. The start event resets the record and maps
// each place to a dealt card; two reveals then fill the pending turn, and the match or miss after
// them stores it and updates cards and scores. Matches and misses name places, not items, so the
// map has to follow every reshuffle. The end comes from no event: finish() sets it.
MatchRecorder::MatchRecorder(WallClock now) : m_now(std::move(now)) {}

void MatchRecorder::observe(const SessionEvent& event)
{
    if (const auto* e = std::get_if<sessionevent::GameStarted>(&event))
        started(*e);
    else if (const auto* e = std::get_if<sessionevent::TurnStarted>(&event))
        turnStarted(*e);
    else if (const auto* e = std::get_if<sessionevent::CardRevealed>(&event))
        revealed(*e);
    else if (const auto* e = std::get_if<sessionevent::PairMatched>(&event))
        resolved(e->first, e->second, true);
    else if (const auto* e = std::get_if<sessionevent::PairMissed>(&event))
        resolved(e->first, e->second, false);
    else if (const auto* e = std::get_if<sessionevent::Reshuffled>(&event))
        reshuffled(*e);
}

void MatchRecorder::started(const sessionevent::GameStarted& event)
{
    m_record = MatchRecord{};
    m_record.id = QUuid::createUuid();
    m_record.setup = event.setup;
    m_record.startedAt = m_now();
    m_record.matches = QList<int>(event.setup.seats.size(), 0);
    m_startMs = event.atMs;
    m_turnStartMs = event.atMs;
    m_cardAt = QList<int>(event.itemAt.size(), -1);
    for (int place = 1; place < event.itemAt.size(); ++place) {
        // Taken before the append, so it is the new card's index: place 1 gets 0, place 2 gets 1.
        m_cardAt[place] = int(m_record.cards.size());
        m_record.cards.append(MatchRecord::Card{event.itemAt.at(place), 0, false});
    }
}

void MatchRecorder::turnStarted(const sessionevent::TurnStarted& event)
{
    m_turnStartMs = event.atMs;
}

void MatchRecorder::revealed(const sessionevent::CardRevealed& event)
{
    const qint64 atMs = event.atMs - m_startMs;
    m_record.reveals.append(
        MatchRecord::Reveal{event.seat, event.place, event.item, event.seenBefore, atMs});
    if (event.turnCard == 1) {
        m_turn = MatchRecord::Turn{};
        m_turn.seat = event.seat;
        m_turn.firstItem = event.item;
        m_turn.firstSeenBefore = event.seenBefore;
    } else {
        m_turn.secondItem = event.item;
        m_turn.secondSeenBefore = event.seenBefore;
        // Both are session clock times, so the game's start is not subtracted here.
        m_turn.msToSecondCard = event.atMs - m_turnStartMs;
    }
}

void MatchRecorder::resolved(int first, int second, bool matched)
{
    m_turn.matched = matched;
    m_record.turns.append(m_turn);
    for (const int place : {first, second}) {
        if (MatchRecord::Card* card = cardAt(place)) {
            if (matched)
                card->matched = true;
            else
                ++card->misses;
        }
    }
    // Seat 1 scores in entry 0; a seat outside the list scores nothing.
    if (matched && m_turn.seat >= 1 && m_turn.seat <= m_record.matches.size())
        ++m_record.matches[m_turn.seat - 1];
}

void MatchRecorder::reshuffled(const sessionevent::Reshuffled& event)
{
    // Every card still on the table is gathered; they land anywhere, on matched pairs' places
    // too.
    QList<int> moved(m_cardAt.size(), -1);
    // Reads the old map while filling a new one, so a swap from {1, 2} to {2, 1} keeps both cards.
    // Places that receive no card stay at -1; matched cards remain in the record.
    for (int i = 0; i < event.from.size() && i < event.to.size(); ++i) {
        if (event.to.at(i) > 0 && event.to.at(i) < moved.size())
            moved[event.to.at(i)] = m_cardAt.value(event.from.at(i), -1);
    }
    m_cardAt = moved;
}

MatchRecord::Card* MatchRecorder::cardAt(int place)
{
    // A place outside the map reads as -1 too, and resolved() skips the null pointer.
    const int index = m_cardAt.value(place, -1);
    return index < 0 ? nullptr : &m_record.cards[index];
}

void MatchRecorder::finish(MatchRecord::End end)
{
    m_record.end = end;
    m_record.endedAt = m_now();
}
