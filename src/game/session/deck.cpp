// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/deck.h"

#include "records/recordfile.h"

#include <QSet>

// Keeps the cards by place and scatters them at random, for the first deal as for a reshuffle,
// which gathers cards and spreads them again. The table has one slot more than there are cards
// because places count from 1: 10 pairs need 21 slots. Separate functions read and check a
// gameset's items before a deal and pick the card back's picture.
Deck::Deck(int pairCount) : m_pairCount(pairCount), m_cards(2 * pairCount + 1) {}

int Deck::partnerOf(int place) const
{
    for (int other = 1; other <= cardCount(); ++other) {
        if (other != place && !card(other).isFree() && isPair(other, place))
            return other;
    }
    return 0;
}

bool Deck::dealFrom(const QList<records::Item>& items, BoardRandom& random,
                    const QList<int>& chosen)
{
    // Integer division leaves out an unpaired last item: 31 items make 15 pairs.
    const int completePairs = int(items.size() / 2);
    if (completePairs < m_pairCount)
        return false;
    QSet<int> drawn;
    qsizetype nextChosen = 0;
    while (drawn.size() < m_pairCount) {
        const int pair =
            nextChosen < chosen.size() ? chosen.at(nextChosen++) : random.uniform(1, completePairs);
        // A chosen pair that is out of range or already drawn is skipped, and random draws fill
        // its place once the chosen list runs out.
        if (pair < 1 || pair > completePairs || drawn.contains(pair))
            continue;
        drawn.insert(pair);
        // Pair 3 is made of items 5 and 6, found at indices 4 and 5.
        for (int item = 2 * pair - 1; item <= 2 * pair; ++item) {
            const records::Item& source = items.at(item - 1);
            placeAtRandom({std::int16_t(pair), source.type, source.content, item}, random);
        }
    }
    return true;
}

QList<Card> Deck::gather(const QList<int>& places)
{
    QList<Card> cards;
    cards.reserve(places.size());
    for (const int place : places) {
        cards.append(card(place));
        // Frees the place, so that spread() can lay a card there again.
        clear(place);
    }
    return cards;
}

QList<int> Deck::spread(const QList<Card>& cards, BoardRandom& random)
{
    QList<int> places;
    places.reserve(cards.size());
    for (const Card& card : cards)
        places.append(placeAtRandom(card, random));
    return places;
}

int Deck::placeAtRandom(const Card& card, BoardRandom& random)
{
    int place = 0;
    // Draws until it hits a free place, so the caller must make sure one is left; otherwise the
    // loop would not end.
    do {
        place = random.uniform(1, cardCount());
    } while (!m_cards.at(place).isFree());
    m_cards[place] = card;
    return place;
}

DeckSource readDeckSource(const QString& path, int pairCount)
{
    DeckSource source;
    const std::optional<QByteArray> bytes = records::readWholeFile(path);
    const std::optional<records::GamesetContent> content =
        bytes ? records::decodeGameset(*bytes) : std::nullopt;
    if (!content) {
        source.status = DeckSource::Status::Unreadable;
        return source;
    }
    source.items = content->items;
    source.languages = content->languages;
    for (int i = 0; i < source.items.size(); ++i) {
        // The first incomplete item ends the check, so it is reported even when there are too few
        // pairs as well.
        if (!source.items.at(i).isComplete()) {
            source.status = DeckSource::Status::InvalidItem;
            source.invalidItem = i + 1;
            return source;
        }
    }
    if (source.items.size() / 2 < pairCount)
        source.status = DeckSource::Status::TooFewPairs;
    return source;
}

QString chooseCardBack(const QStringList& entries, BoardRandom& random)
{
    constexpr int MaxBacks = 255;
    QStringList pictures;
    for (const QString& name : entries) {
        // Compares the last three characters in upper case: "blank1.jpg" is taken, "blank1.jpeg"
        // is not.
        const QString ending = name.right(3).toUpper();
        if (ending == u"BMP" || ending == u"JPG" || ending == u"GIF")
            pictures.append(name);
        if (pictures.size() == MaxBacks)
            break;
    }
    if (pictures.isEmpty())
        return {};
    return pictures.at(random.uniform(1, int(pictures.size())) - 1);
}
