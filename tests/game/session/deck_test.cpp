// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/deck.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Numbering starts at 1 and goes into the content, so a test can tell from a dealt card which item
// it came from.
QList<records::Item> textItems(int count)
{
    QList<records::Item> items;
    for (int i = 1; i <= count; ++i)
        items.append({"T", "item " + QByteArray::number(i)});
    return items;
}

// The item numbers (1-based, from the content "item N") that lie on the board.
QSet<int> dealtItems(const Deck& deck)
{
    QSet<int> items;
    // "item " is five characters, so mid(5) leaves the number: "item 12" gives 12. An item dealt
    // twice would collapse in the set and make it smaller than the board.
    for (int place = 1; place <= deck.cardCount(); ++place)
        items.insert(deck.card(place).content.mid(5).toInt());
    return items;
}

class GamesetFile : public ::testing::Test
{
protected:
    QString write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath("set.twd");
        // The file is closed and flushed when this object goes out of scope on return, so a reader
        // opening the path sees the bytes. A second call in the same test overwrites the first
        // file.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // GoogleTest builds a new fixture for each test, so no test finds a set.twd left by another.
    QTemporaryDir m_dir;
};

} // namespace

TEST(Deck, DealsEveryPairOnceWithBothItemsOnTheBoard)
{
    // The gameset holds exactly as many items as the board has places, so nothing may be left out
    // or repeated: 10 pairs need 20 different items.
    for (const int pairCount : {10, 15, 21}) {
        BoardRandom random(7);
        Deck deck(pairCount);
        ASSERT_TRUE(deck.dealFrom(textItems(2 * pairCount), random));
        EXPECT_EQ(dealtItems(deck).size(), 2 * pairCount) << "every item of the gameset dealt";
        for (int place = 1; place <= deck.cardCount(); ++place) {
            const Card& card = deck.card(place);
            const int item = card.content.mid(5).toInt();
            EXPECT_EQ(card.pair, records::pairNumber(item));
            const int partner = deck.partnerOf(place);
            // The partner is used as a place in the next check, so it has to be a valid one first.
            ASSERT_GT(partner, 0);
            EXPECT_EQ(deck.partnerOf(partner), place);
        }
    }
}

TEST(Deck, LargerGamesetsGiveDifferentDealsAndReachEveryPair)
{
    QSet<int> seen;
    QSet<QSet<int>> deals;
    // The 60 items make 30 pairs and a deal takes 10 of them, so a given pair is left out of about
    // two deals in three. Over 200 seeds each pair should still turn up, and fixed seeds make the
    // outcome repeatable.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        BoardRandom random(seed);
        Deck deck(10);
        ASSERT_TRUE(deck.dealFrom(textItems(60), random));
        const QSet<int> items = dealtItems(deck);
        ASSERT_EQ(items.size(), 20);
        seen.unite(items);
        deals.insert(items);
    }
    EXPECT_EQ(seen.size(), 60);
    // A deal counts here by its set of items, not by their places: the same 20 items laid out
    // differently are one deal. At least 191 of the 200 must differ.
    EXPECT_GT(deals.size(), 190);
}

TEST(Deck, OddLastItemIsNeverDealt)
{
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        BoardRandom random(seed);
        Deck deck(10);
        ASSERT_TRUE(deck.dealFrom(textItems(23), random));
        EXPECT_FALSE(dealtItems(deck).contains(23)) << seed;
        // The 23 items hold 11 whole pairs, enough for the 10 wanted, so leaving item 23 out must
        // not leave a hole on the board.
        for (int place = 1; place <= deck.cardCount(); ++place)
            ASSERT_FALSE(deck.card(place).isFree());
    }
    BoardRandom random(1);
    Deck deck(10);
    EXPECT_FALSE(deck.dealFrom(textItems(19), random)) << "19 items hold only 9 whole pairs";
}

TEST(Deck, SpreadUsesEveryPlaceIncludingThoseOfFoundPairs)
{
    QSet<int> placesOfLastPair;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        BoardRandom random(seed);
        Deck deck(10);
        ASSERT_TRUE(deck.dealFrom(textItems(20), random));
        // Going to the partner and back gives place 1 again, so the pair gathered next is the one
        // with a card at place 1.
        const int first = deck.partnerOf(deck.partnerOf(1));
        // The two cards are taken into a list before the loop clears the board, so that spread has
        // them in hand and 20 empty places to choose from.
        const QList<Card> gathered = deck.gather({first, deck.partnerOf(first)});
        for (int place = 1; place <= deck.cardCount(); ++place)
            deck.clear(place);
        const QList<int> places = deck.spread(gathered, random);
        ASSERT_EQ(places.size(), 2);
        EXPECT_NE(places[0], places[1]);
        EXPECT_TRUE(deck.isPair(places[0], places[1]));
        placesOfLastPair.unite(QSet<int>(places.begin(), places.end()));
    }
    // Two places a seed make 200 placements over 20 places, so a place that spread could not reach
    // would show up as a smaller set.
    EXPECT_EQ(placesOfLastPair.size(), 20);
}

TEST_F(GamesetFile, FirstRecordIsTheTitleAndBlankRecordsAreSkipped)
{
    // The title is written as a well-formed text item to show that its position alone decides. The
    // lower-case p must come out as type P.
    const DeckSource source = readDeckSource(
        write("\"T looks like an item\"\r\n\"T one\"\r\n\r\n\"   \"\r\n\"p two.bmp\"\r\n"), 1);
    ASSERT_EQ(source.status, DeckSource::Status::Ok);
    ASSERT_EQ(source.items.size(), 2);
    EXPECT_EQ(source.items[0].content, "one");
    EXPECT_EQ(source.items[1].type, "P");
    EXPECT_EQ(source.items[1].content, "two.bmp");
}

TEST_F(GamesetFile, InvalidItemIsNumberedAmongTheNonBlankItems)
{
    // The title and the empty record are not counted: "T a" is 1, "T b" is 2, and the bare "T"
    // without content is 3.
    const DeckSource source = readDeckSource(
        write("\"title:x\"\r\n\"T a\"\r\n\"\"\r\n\"T b\"\r\n\"T\"\r\n\"T c\"\r\n"), 1);
    EXPECT_EQ(source.status, DeckSource::Status::InvalidItem);
    EXPECT_EQ(source.invalidItem, 3);
}

TEST_F(GamesetFile, MissingEmptyAndShortGamesetsAreRefused)
{
    EXPECT_EQ(readDeckSource(m_dir.filePath("none.twd"), 10).status,
              DeckSource::Status::Unreadable);
    EXPECT_EQ(readDeckSource(write(""), 10).status, DeckSource::Status::Unreadable);
    // Three items hold one whole pair where two are asked for.
    EXPECT_EQ(readDeckSource(write("\"title:x\"\r\n\"T a\"\r\n\"T b\"\r\n\"T c\"\r\n"), 2).status,
              DeckSource::Status::TooFewPairs);
}

TEST(CardBack, OnlyPicturesAreChosenAndEachCanBe)
{
    // The extension is matched whatever its case, and "blankjpg" counts as a picture though it has
    // no dot.
    const QStringList entries = {"blank.txt", "blank1.gif", "BLANKX.TXT", "blank2.BMP", "blankjpg"};
    QSet<QString> chosen;
    BoardRandom random(3);
    for (int i = 0; i < 100; ++i)
        chosen.insert(chooseCardBack(entries, random));
    EXPECT_EQ(chosen, (QSet<QString>{"blank1.gif", "blank2.BMP", "blankjpg"}));
    EXPECT_TRUE(chooseCardBack({"blank.txt", "blank.wav"}, random).isEmpty());
    EXPECT_TRUE(chooseCardBack({}, random).isEmpty());
}

TEST(CardBack, AtMost255PicturesCount)
{
    // Cutting "blank" and ".bmp" from a name leaves its number, so "blank255.bmp" gives 255. With
    // 45 of the 300 names above that, 2000 draws would almost surely hit one if the limit were
    // gone.
    QStringList entries;
    for (int i = 1; i <= 300; ++i)
        entries.append(QStringLiteral("blank%1.bmp").arg(i));
    BoardRandom random(5);
    for (int i = 0; i < 2000; ++i)
        ASSERT_LE(chooseCardBack(entries, random).mid(5).chopped(4).toInt(), 255);
}

namespace
{

// The list keeps the order of the places, unlike the set from dealtItems, so two cards that swap
// places make a difference.
QList<int> itemsByPlace(const Deck& deck)
{
    QList<int> items;
    for (int place = 1; place <= deck.cardCount(); ++place)
        items.append(deck.card(place).item);
    return items;
}

} // namespace

// The deal at random is the one the game always had: these are its cards for two seeds.
TEST(Deck, TheDealAtRandomIsTheSameForTheSameSeed)
{
    // These lists depend on the order and number of random draws in the deal, so an added or moved
    // draw changes them. With seed 7, place 1 holds item 25 and its partner 26 lies at place 14.
    const struct {
        std::uint32_t seed;
        QList<int> items;
    } deals[] = {
        {7, {25, 23, 14, 13, 5, 33, 44, 54, 19, 43, 34, 27, 41, 26, 28, 6, 53, 42, 24, 20}},
        {20250101, {43, 2, 1, 53, 33, 13, 12, 26, 7, 34, 54, 44, 56, 55, 41, 25, 8, 14, 42, 11}},
    };
    for (const auto& deal : deals) {
        BoardRandom random(deal.seed);
        Deck deck(10);
        ASSERT_TRUE(deck.dealFrom(textItems(60), random));
        EXPECT_EQ(itemsByPlace(deck), deal.items) << deal.seed;
    }
}

// Pairs chosen for the deal are dealt first, in order; what they leave is drawn at random.
// Pairs outside the gameset or chosen twice are passed over.
TEST(Deck, ChosenPairsAreDealtAndTheRestDrawnAtRandom)
{
    // Sixty items make pairs 1 to 30, so 0, 31 and -4 are outside. The first case offers 12 pairs
    // for 10, and the last two are left over; the third keeps just 12 and 17, leaving eight to
    // chance.
    const struct {
        QList<int> chosen;
        QSet<int> mustBeDealt; // pairs
    } cases[] = {
        {{30, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {30, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{12, 17}, {12, 17}},
        {{12, 12, 0, 31, -4, 17}, {12, 17}},
    };
    for (const auto& c : cases) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            BoardRandom random(seed);
            Deck deck(10);
            ASSERT_TRUE(deck.dealFrom(textItems(60), random, c.chosen));
            QSet<int> pairs;
            for (int place = 1; place <= deck.cardCount(); ++place) {
                ASSERT_FALSE(deck.card(place).isFree());
                pairs.insert(deck.card(place).pair);
            }
            // Ten different pairs on 20 filled places also show that a chosen pair is not drawn a
            // second time for the rest.
            ASSERT_EQ(pairs.size(), 10) << seed;
            EXPECT_TRUE(pairs.contains(c.mustBeDealt)) << seed;
        }
    }
}
