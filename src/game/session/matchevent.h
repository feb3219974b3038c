// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <variant>
#include <vector>

// What a card shows when it is turned: its item's type letter ("T", "P", "S") and content (the
// text, or the file name of the picture or sound within the gameset).
struct Face {
    QByteArray type;
    QByteArray content;
    bool operator==(const Face&) const = default;
};

// What happened in a match, one struct per kind of fact. Seats are numbered from 1, places are
// the card places 1 to 2 x the pair count.
namespace matchevent
{

// The seat's turn begins: after the start, a matched pair (the same seat) or a miss (the next).
struct TurnStarted {
    int seat = 0;
    bool operator==(const TurnStarted&) const = default;
};

// The card at `place` is turned face up; `turnCard` is 1 for the first card of a turn, 2 for
// the second.
struct CardRevealed {
    int place = 0;
    int turnCard = 0;
    Face face;
    bool operator==(const CardRevealed&) const = default;
};

// The turn's two cards form a pair: the seat scores. `streak` counts the pairs the seat found
// in a row within this run of turns, this one included.
struct PairMatched {
    int seat = 0;
    int first = 0;
    int second = 0;
    int streak = 0;
    bool operator==(const PairMatched&) const = default;
};

struct PairMissed {
    int seat = 0;
    int first = 0;
    int second = 0;
    bool operator==(const PairMissed&) const = default;
};

// The cards still on the table were gathered and laid out again: the card of `from[i]` now
// lies face down at `to[i]`.
struct Reshuffled {
    QList<int> from;
    QList<int> to;
    bool operator==(const Reshuffled&) const = default;
};

// One second of a timed game passed; `warning` as ten seconds are left.
struct SecondsLeft {
    int seconds = 0;
    bool warning = false;
    bool operator==(const SecondsLeft&) const = default;
};

struct MatchOver {
    enum class Reason { AllPairsFound, TimeUp };
    Reason reason = Reason::AllPairsFound;
    bool operator==(const MatchOver&) const = default;
};

} // namespace matchevent

using MatchEvent =
    std::variant<matchevent::TurnStarted, matchevent::CardRevealed, matchevent::PairMatched,
                 matchevent::PairMissed, matchevent::Reshuffled, matchevent::SecondsLeft,
                 matchevent::MatchOver>;
using MatchEvents = std::vector<MatchEvent>;
