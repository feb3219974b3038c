// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace learning
{

// One side of a pair as the gameset file holds it: its type letter and its content.
struct CardSide {
    QString type;
    QString content;
    bool operator==(const CardSide&) const = default;
};

// A pair is known by its two sides, so it keeps its history while the gameset is edited around
// it, and a pair changed in the editor starts anew.
struct PairSides {
    CardSide first;
    CardSide second;
    bool operator==(const PairSides&) const = default;
};

// Who sat at a seat.
struct RecordedSeat {
    enum class Kind { Profile, Guest, Computer };
    // A computer's level, as the launcher offers them.
    enum class Level { None, Easy, Medium, Hard };

    Kind kind = Kind::Guest;
    QString name; // as shown at the table
    Level level = Level::None;
    int matches = 0;
    bool operator==(const RecordedSeat&) const = default;
};

// One card of a turn.
struct RecordedCard {
    int pair = 0;            // 1.. into RecordedGame::pairs
    int side = 1;            // 1 or 2: which side of its pair
    int place = 0;           // 1..42 on the board when it was turned
    bool seenBefore = false; // its face had been shown at this place before
    bool operator==(const RecordedCard&) const = default;
};

struct RecordedTurn {
    int seat = 1; // 1..4
    RecordedCard first;
    RecordedCard second;
    bool matched = false;
    int msToSecondCard = 0; // from the turn's start to its second card
    bool operator==(const RecordedTurn&) const = default;
};

// What a game was, as the record keeps it.
struct RecordedGame {
    std::int64_t id = 0;         // unique, made by gameId(); a second write of it is ignored
    std::int64_t startedMs = 0;  // milliseconds since 1970 UTC
    std::int64_t endedMs = 0;
    bool finished = false;       // every pair found or the time up; false when left
    QString gamesetTitle;
    QString gamesetDir;
    QString gamesetHash;         // itemsHash() of the gameset file's items
    int pairCount = 0;
    bool timed = false;
    int timeLimitSeconds = 0;    // 0 when not timed
    bool reshuffle = false;
    bool speech = false;
    std::vector<RecordedSeat> seats;  // in seat order
    std::vector<PairSides> pairs;     // the pairs dealt, numbered from 1
    std::vector<RecordedTurn> turns;  // in order
    bool operator==(const RecordedGame&) const = default;
};

// A game's id: its start in milliseconds since 1970 followed by 20 bits of `salt` (random, as a
// UUID's), positive and 63 bits wide. Games made on any machine never meet, and the record's
// tables, ordered by game, grow at their end, so their pages stay full.
std::int64_t gameId(std::int64_t startedMs, std::uint32_t salt);
// The pair's key in the record: the same two sides give the same key on every machine.
std::int64_t pairId(const PairSides& pair);
// A hash of a gameset's items in file order, telling an edited gameset apart.
QString itemsHash(const std::vector<CardSide>& items);

} // namespace learning
