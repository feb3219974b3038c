// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/gamesetup.h"

#include <QDateTime>
#include <QList>
#include <QUuid>

// What a game was, once it is over or left: its setup, the cards dealt, every card turned and
// every turn in order, the pairs each seat found and the misses of each card. Items are
// numbered from 1 as in the gameset file; seats from 1 in the setup's order.
struct MatchRecord {
    enum class End { AllPairsFound, TimeUp, Left };

    // A card turned face up. Times are milliseconds since the game opened.
    struct Reveal {
        int seat = 0;
        int place = 0;
        int item = 0;
        bool seenBefore = false; // the same card had been turned face up earlier in the game
        qint64 atMs = 0;
        bool operator==(const Reveal&) const = default;
    };

    // A seat's two cards and what they made.
    struct Turn {
        int seat = 0;
        int firstItem = 0;
        int secondItem = 0;
        bool matched = false;
        bool firstSeenBefore = false;
        bool secondSeenBefore = false;
        qint64 msToSecondCard = 0; // from the moment the seat could turn a card
        bool operator==(const Turn&) const = default;
    };

    // One dealt card, however often it moved.
    struct Card {
        int item = 0;
        int misses = 0; // how often it was one of a missed pair
        bool matched = false;
        bool operator==(const Card&) const = default;
    };

    QUuid id;
    GameSetup setup;
    QDateTime startedAt; // UTC
    QDateTime endedAt;
    End end = End::Left;
    QList<Card> cards; // in the order of the places they were dealt to
    QList<Reveal> reveals;
    QList<Turn> turns;
    QList<int> matches; // pairs found by seat 1, 2, ...

    bool isFinished() const { return end != End::Left; }
    int pairCount() const { return int(cards.size()) / 2; }
    int matchesOf(int seat) const { return matches.value(seat - 1); }
    int pairsFound() const;
    const Card* card(int item) const;
    // A card's counter on the results screens: its misses, or 1 when it was matched without any.
    static int missCounter(const Card& card);
    // The counters of all dealt cards added up.
    int missTotal() const;
    // The seats best first by matches: an exchange sort that never swaps equal scores directly
    // (a later swap may still reorder them).
    QList<int> seatOrder() const;
};
