// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/boardrandom.h"
#include "records/gameset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// One card place of the board: the pair number, type letter, content and number of the item
// that lies there. An empty content marks a free place.
struct Card {
    std::int16_t pair = 0;
    QByteArray type;
    QByteArray content;
    int item = 0; // its number in the gameset file, from 1

    bool isFree() const { return content.isEmpty(); }
};

// The cards of one game, on places 1 to 2 x pairCount.
class Deck
{
public:
    explicit Deck(int pairCount);

    int pairCount() const { return m_pairCount; }
    int cardCount() const { return 2 * m_pairCount; }
    const Card& card(int place) const { return m_cards.at(place); }
    bool isPair(int first, int second) const { return card(first).pair == card(second).pair; }
    // The other place holding the pair of `place`; 0 when it has left the board.
    int partnerOf(int place) const;

    // Draws pairCount different pairs among the complete pairs of `items` and lays both items
    // of each on random free places. An odd last item has no partner and is never drawn.
    // False when the items hold too few complete pairs. The pairs of `chosen` (numbers from 1)
    // are taken first, in order, passing over those outside the items or taken already.
    bool dealFrom(const QList<records::Item>& items, BoardRandom& random,
                  const QList<int>& chosen = {});

    // Takes the cards off `places`, in that order, leaving every place free.
    QList<Card> gather(const QList<int>& places);
    // Lays `cards` on random free places in order; returns the place of each.
    QList<int> spread(const QList<Card>& cards, BoardRandom& random);

    void clear(int place) { m_cards[place] = {}; }

private:
    int placeAtRandom(const Card& card, BoardRandom& random);

    int m_pairCount;
    QList<Card> m_cards; // index 0 unused
};

// The items of a gameset file as the board reads them.
struct DeckSource {
    enum class Status { Ok, Unreadable, InvalidItem, TooFewPairs };
    Status status = Status::Ok;
    QList<records::Item> items;
    records::SideLanguages languages;
    int invalidItem = 0; // number of the first item with an empty type or content
};

// Reads the gameset file at `path`: its first record is the title, blank records are skipped,
// at most 30000 items are taken.
DeckSource readDeckSource(const QString& path, int pairCount);

// Picks the card back among `entries` (names from the program folder matching "blank*.*"):
// those ending, ignoring case, in BMP, JPG or GIF count, at most 255 of them. Empty when none.
QString chooseCardBack(const QStringList& entries, BoardRandom& random);
