// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/boardrandom.h"
#include "game/session/matchevent.h"
#include "game/seat.h"

#include <cstdint>
#include <deque>

class MatchView;

// What a computer player remembers of the table: the places it saw turned, by any player, oldest
// first. Once it holds `capacity` places, the oldest goes for a new one; a place seen again
// becomes the newest. A capacity of 0 never forgets.
class ComputerMemory
{
public:
    explicit ComputerMemory(int capacity) : m_capacity(capacity) {}

    void saw(int place);
    void forget(int place);
    bool knows(int place) const;
    const std::deque<int>& places() const { return m_places; }
    int capacity() const { return m_capacity; }

private:
    int m_capacity;
    std::deque<int> m_places;
};

// Who chooses a seat's cards without a window: the computer, or a model of a player in the
// simulation. It sees every fact of the match as the table sees it, its own cards included.
class CardChooser
{
public:
    virtual ~CardChooser() = default;
    virtual void observe(const MatchView& view, const MatchEvent& event) = 0;
    virtual int firstCard(const MatchView& view) = 0;
    virtual int secondCard(const MatchView& view, int first) = 0;
};

// How a computer player chooses its cards, as a person with a limited memory would: at each
// lookup (a known pair at the start of its turn, the partner of its first card) it recalls what
// it holds with a chance of `recallPercent`; knowing nothing, it turns a card it has not seen.
// It learns only what the table shows: the cards it sees turned, through MatchView.
class ComputerMind : public CardChooser
{
public:
    struct Skill {
        int memory = 0; // places it can hold; 0: every place it saw
        int recallPercent = 100;
    };

    static Skill skill(Seat::Level level);

    ComputerMind(Skill skill, std::uint32_t seed);

    void observe(const MatchView& view, const MatchEvent& event) override;
    int firstCard(const MatchView& view) override;
    int secondCard(const MatchView& view, int first) override;

    const ComputerMemory& memory() const { return m_memory; }

private:
    bool recalls();
    // The first remembered place whose card is of `pair`, other than `except`; 0 when none.
    int rememberedOfPair(const MatchView& view, int pair, int except) const;
    int knownPair(const MatchView& view) const;
    int unseenCard(const MatchView& view, int except);

    Skill m_skill;
    ComputerMemory m_memory;
    BoardRandom m_random;
};
