// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/gamesetup.h"
#include "game/session/matchrecord.h"

#include <QList>
#include <QString>
#include <variant>
#include <vector>

// What a game session tells its observers, one struct per kind of fact. Each event carries all
// an observer needs (faces, names, scores), so that none has to ask the session back. Seats are
// numbered from 1, places are the card places 1 to 2 x the pair count, items are numbered from
// 1 as in the gameset file. `atMs` is the session clock's time of the event.
namespace sessionevent
{

// The cards are dealt: `itemAt[place]` is the item lying face down at each place (index 0
// unused).
struct GameStarted {
    GameSetup setup;
    QList<int> itemAt;
    qint64 atMs = 0;
};

// The seat may turn its first card now.
struct TurnStarted {
    int seat = 0;
    QString name;
    int matches = 0;
    qint64 atMs = 0;
    bool operator==(const TurnStarted&) const = default;
};

// The seat turned the card at `place` face up; `turnCard` is 1 or 2.
struct CardRevealed {
    int seat = 0;
    int place = 0;
    int turnCard = 0;
    int item = 0;
    int pair = 0;
    GameSetup::Item face;
    bool seenBefore = false; // this card had been face up before in this game
    qint64 atMs = 0;
    bool operator==(const CardRevealed&) const = default;
};

// The turn's two cards form a pair; `streak` counts the seat's pairs in a row, `matches` all of
// its pairs, this one included.
struct PairMatched {
    int seat = 0;
    int first = 0;
    int second = 0;
    int streak = 0;
    int matches = 0;
    qint64 atMs = 0;
    bool operator==(const PairMatched&) const = default;
};

struct PairMissed {
    int seat = 0;
    int first = 0;
    int second = 0;
    qint64 atMs = 0;
    bool operator==(const PairMissed&) const = default;
};

// The cards on the table were laid out anew: the card of `from[i]` now lies at `to[i]`.
struct Reshuffled {
    QList<int> from;
    QList<int> to;
    qint64 atMs = 0;
    bool operator==(const Reshuffled&) const = default;
};

// One second of a timed game passed; `warning` as ten seconds are left.
struct SecondsLeft {
    int seconds = 0;
    bool warning = false;
    qint64 atMs = 0;
    bool operator==(const SecondsLeft&) const = default;
};

// Every player and the clock hold while a question or a window stands over the game, and go on
// when it goes.
struct Paused {
    bool on = false;
    qint64 atMs = 0;
    bool operator==(const Paused&) const = default;
};

// The game is over (every pair found, the time up) or was left; the record says what it was.
struct GameEnded {
    MatchRecord record;
    qint64 atMs = 0;
};

} // namespace sessionevent

using SessionEvent =
    std::variant<sessionevent::GameStarted, sessionevent::TurnStarted, sessionevent::CardRevealed,
                 sessionevent::PairMatched, sessionevent::PairMissed, sessionevent::Reshuffled,
                 sessionevent::SecondsLeft, sessionevent::Paused, sessionevent::GameEnded>;
using SessionEvents = std::vector<SessionEvent>;
