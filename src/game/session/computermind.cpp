// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/computermind.h"

#include "game/session/matchview.h"

#include <algorithm>

// Chooses cards for a computer player from the places it has seen turned. Match events keep the
// memory current: a turned card enters it, while a matched pair or reshuffled cards leave it. Each
// choice first looks for a pair in that memory, subject to a chance of recall, and otherwise draws
// a card at random. The memory stores place numbers only, so every lookup asks MatchView for the
// card behind a place.
void ComputerMemory::saw(int place)
{
    // Removing the place first keeps it in the queue once and moves it to the newest end: with a
    // capacity of 3, seeing 3 again in 3, 5, 8 gives 5, 8, 3 and drops nothing.
    forget(place);
    m_places.push_back(place);
    if (m_capacity > 0 && int(m_places.size()) > m_capacity)
        m_places.pop_front();
}

void ComputerMemory::forget(int place)
{
    m_places.erase(std::remove(m_places.begin(), m_places.end(), place), m_places.end());
}

bool ComputerMemory::knows(int place) const
{
    return std::find(m_places.begin(), m_places.end(), place) != m_places.end();
}

ComputerMind::Skill ComputerMind::skill(Seat::Level level)
{
    switch (level) {
    case Seat::Level::Easy:
        return {3, 70};
    case Seat::Level::Medium:
        return {4, 85};
    case Seat::Level::Hard:
        break;
    }
    return {0, 100};
}

ComputerMind::ComputerMind(Skill skill, std::uint32_t seed)
    : m_skill(skill), m_memory(skill.memory), m_random(seed)
{
}

void ComputerMind::observe(const MatchView&, const MatchEvent& event)
{
    using namespace matchevent;
    if (const auto* revealed = std::get_if<CardRevealed>(&event)) {
        m_memory.saw(revealed->place);
    } else if (const auto* matched = std::get_if<PairMatched>(&event)) {
        m_memory.forget(matched->first);
        m_memory.forget(matched->second);
    } else if (const auto* reshuffled = std::get_if<Reshuffled>(&event)) {
        // Laid out anew face down: where each card went was not seen.
        for (const int place : reshuffled->from)
            m_memory.forget(place);
    }
}

int ComputerMind::firstCard(const MatchView& view)
{
    const int known = knownPair(view);
    // The chance is drawn only when a pair is known. Swapping the two conditions would use up a
    // random number every turn and change the choices a seed leads to.
    if (known != 0 && recalls())
        return known;
    return unseenCard(view, 0);
}

int ComputerMind::secondCard(const MatchView& view, int first)
{
    if (const auto card = view.seenAt(first)) {
        const int partner = rememberedOfPair(view, card->pair, first);
        // This recall is drawn apart from the one in firstCard(), so at 70 percent both succeed
        // for a known pair in 0.7 x 0.7 = 49 percent of turns.
        if (partner != 0 && recalls())
            return partner;
    }
    return unseenCard(view, first);
}

bool ComputerMind::recalls()
{
    // Both ends are included, so 85 succeeds on 1 to 85 and 100 always succeeds.
    return m_random.uniform(1, 100) <= m_skill.recallPercent;
}

int ComputerMind::rememberedOfPair(const MatchView& view, int pair, int except) const
{
    for (const int place : m_memory.places()) {
        if (place == except || !view.isOnTable(place))
            continue;
        const auto card = view.seenAt(place);
        if (card && card->pair == pair)
            return place;
    }
    return 0;
}

// The older card of the first pair whose two cards it holds.
int ComputerMind::knownPair(const MatchView& view) const
{
    for (const int place : m_memory.places()) {
        const auto card = view.seenAt(place);
        if (card && view.isOnTable(place) && rememberedOfPair(view, card->pair, place) != 0)
            return place;
    }
    return 0;
}

// A card drawn among those it does not remember; when it remembers every card on the table,
// among all of them. Never the turn's first card, never one face up.
int ComputerMind::unseenCard(const MatchView& view, int except)
{
    QList<int> unseen;
    QList<int> any;
    for (int place = 1; place <= view.cardCount(); ++place) {
        if (place == except || !view.isOnTable(place) || view.isFaceUp(place))
            continue;
        any.append(place);
        if (!m_memory.knows(place))
            unseen.append(place);
    }
    const QList<int>& choice = unseen.isEmpty() ? any : unseen;
    // No card can be turned; ComputerPlayer takes the 0 as a reason to stop.
    if (choice.isEmpty())
        return 0;
    return choice.at(m_random.uniform(0, int(choice.size()) - 1));
}
