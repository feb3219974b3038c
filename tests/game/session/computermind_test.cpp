// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's memory and choices, through Match alone.
#include "game/session/autoplay.h"
#include "game/session/computermind.h"
#include "game/session/match.h"

#include <QMap>
#include <gtest/gtest.h>

namespace
{

using namespace matchevent;

// Each pair is a "T" item and a "P" item sharing one number, so pairItems(2) gives w1, w1.jpg, w2,
// w2.jpg. Every content is unique, which lets a card be found again by its content alone.
QList<records::Item> pairItems(int pairs)
{
    QList<records::Item> items;
    for (int pair = 1; pair <= pairs; ++pair) {
        items.append({"T", "w" + QByteArray::number(pair)});
        items.append({"P", "w" + QByteArray::number(pair) + ".jpg"});
    }
    return items;
}

// Seats are counted from 1 in the match, so the computer is seat 2 in the callbacks and scores
// below.
Match::Setup twoSeats(bool reshuffle = false)
{
    return Match::Setup{10, {Seat{"Ann"}, Seat{"Computer", Seat::Kind::Computer}}, 0, 0, reshuffle};
}

TEST(ComputerMemory, KeepsTheNewestPlacesUpToItsCapacity)
{
    // All of `seen` is fed in first, then all of `forgotten`; `kept` lists what remains, oldest
    // first. In the third row, seeing 1 again moves it to the back (2, 3, 1), so 4 pushes out 2
    // and leaves 3, 1, 4. The last row also forgets a place that was never seen, which must change
    // nothing.
    struct Case {
        int capacity;
        std::vector<int> seen;
        std::vector<int> forgotten;
        std::deque<int> kept;
    };
    const Case cases[] = {
        {3, {1, 2, 3}, {}, {1, 2, 3}},
        {3, {1, 2, 3, 4}, {}, {2, 3, 4}},                 // the oldest goes
        {3, {1, 2, 3, 1, 4}, {}, {3, 1, 4}},              // seen again, it is the newest
        {3, {1, 2, 3}, {2}, {1, 3}},                      // a pair taken leaves it
        {0, {1, 2, 3, 4, 5, 6}, {9}, {1, 2, 3, 4, 5, 6}}, // unlimited
    };
    for (const Case& c : cases) {
        ComputerMemory memory(c.capacity);
        for (const int place : c.seen)
            memory.saw(place);
        for (const int place : c.forgotten)
            memory.forget(place);
        EXPECT_EQ(memory.places(), c.kept) << "capacity " << c.capacity;
    }
}

TEST(ComputerMind, LevelsRememberAndRecallAsThePlayerModelSays)
{
    EXPECT_EQ(ComputerMind::skill(Seat::Level::Easy).memory, 3);
    EXPECT_EQ(ComputerMind::skill(Seat::Level::Easy).recallPercent, 70);
    EXPECT_EQ(ComputerMind::skill(Seat::Level::Medium).memory, 4);
    EXPECT_EQ(ComputerMind::skill(Seat::Level::Medium).recallPercent, 85);
    // Zero means no limit here, as in the last row of the memory test, not a player without
    // memory.
    EXPECT_EQ(ComputerMind::skill(Seat::Level::Hard).memory, 0);
    EXPECT_EQ(ComputerMind::skill(Seat::Level::Hard).recallPercent, 100);
}

// The person's cards are given in the script; the computer's are what it chose.
class ScriptedPerson : public CardChooser
{
public:
    explicit ScriptedPerson(QList<QByteArray> cards) : m_cards(std::move(cards)) {}
    void observe(const MatchView&, const MatchEvent&) override {}
    int firstCard(const MatchView&) override { return next(); }
    int secondCard(const MatchView&, int) override { return next(); }
    // Must be set before the first card is asked for, since calling an empty std::function throws.
    // It is assigned from outside because the lookup needs the dealt match.
    std::function<int(const QByteArray&)> placeOf;

private:
    // Each call uses up one card of the script; an exhausted script answers 0, which is no place
    // because places start at 1.
    int next() { return m_cards.isEmpty() ? 0 : placeOf(m_cards.takeFirst()); }
    QList<QByteArray> m_cards;
};

TEST(ComputerMind, GoldenTranscriptOfAGameAgainstAPerson)
{
    // The transcript below holds only for this match seed together with the computer's seed 3;
    // changing either one changes the expected cards.
    Match match(twoSeats(), 11);
    ASSERT_TRUE(match.deal(pairItems(10)));
    ScriptedPerson person({"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10"});
    person.placeOf = [&](const QByteArray& content) {
        for (int place = 1; place <= match.cardCount(); ++place) {
            // A card already taken is skipped, so a scripted card that has left the table gives 0.
            if (match.isOnTable(place) && match.deck().card(place).content == content)
                return place;
        }
        return 0;
    };
    ComputerMind computer(ComputerMind::skill(Seat::Level::Hard), 3);
    QStringList transcript;
    const bool played = autoPlay(match, {&person, &computer}, [&](int seat, int place) {
        if (seat == 2)
            transcript.append(QString::fromLatin1(match.deck().card(place).content));
    });
    // The person turns two texts a turn, never a pair. The computer keeps every card: it turns
    // an unseen card first, takes a pair as soon as it has seen both halves (the older first),
    // and goes on while it matches.
    const QStringList expected = {
        "w3.jpg w9.jpg",                                  // knows nothing
        "w3.jpg w3",     "w1.jpg w1",   "w6.jpg w10.jpg", // w3 shown by Ann
        "w6.jpg w6",     "w8 w2.jpg",                     // w6 shown by Ann
        "w2 w2.jpg",     "w4.jpg w4",   "w7.jpg w7",      "w9 w9.jpg",
        "w8.jpg w8",     "w10 w10.jpg", "w5.jpg w5",
    };
    EXPECT_TRUE(played);
    EXPECT_EQ(match.seat(1).matches, 0);
    EXPECT_EQ(match.seat(2).matches, 10);
    // Both lists are flattened with the same separator, so the grouping by turned pairs in
    // `expected` is only for the reader.
    EXPECT_EQ(transcript.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

// A pair whose both cards lie where they were seen, both still on the table.
bool tableKnowsAPair(const MatchView& view)
{
    // A missing key starts at 0, so the count reaches 2 at the second seen card of a pair. Only
    // the view is asked, never the deck, so cards nobody has turned don't count.
    QMap<int, int> seenOfPair;
    for (int place = 1; place <= view.cardCount(); ++place) {
        if (const auto card = view.seenAt(place); card && ++seenOfPair[card->pair] == 2)
            return true;
    }
    return false;
}

TEST(ComputerMind, OverManySeededGamesItPlaysOnlyByTheRules)
{
    const Seat::Level levels[] = {Seat::Level::Easy, Seat::Level::Medium, Seat::Level::Hard};
    int games = 0;
    for (const Seat::Level level : levels) {
        const ComputerMind::Skill skill = ComputerMind::skill(level);
        for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
            // Even seeds play with reshuffle on, odd ones with it off, so each level gets 500
            // games of either kind.
            Match match(twoSeats(seed % 2 == 0), seed);
            ASSERT_TRUE(match.deal(pairItems(10)));
            ComputerMind computer(skill, seed * 7);
            RandomChooser other(seed * 13);
            // These two carry over from the first card of a turn to the second, where the choice
            // is judged.
            bool knewAPair = false;
            int firstOfTurn = 0;
            const bool played = autoPlay(match, {&other, &computer}, [&](int seat, int place) {
                if (seat != 2)
                    return;
                ASSERT_TRUE(match.isOnTable(place)) << "seed " << seed;
                // The callback runs before the card is turned; afterwards a legal choice would be
                // face up too.
                ASSERT_FALSE(match.isFaceUp(place)) << "seed " << seed;
                // An unlimited memory has no bound to check.
                if (skill.memory > 0) {
                    ASSERT_LE(int(computer.memory().places().size()), skill.memory);
                }
                if (match.firstCard() == 0) {
                    // Taken before the first card is turned, because that card may itself complete
                    // a known pair, which the computer could not have planned for.
                    knewAPair = tableKnowsAPair(match.view());
                    // Only Hard is held to this: the other levels forget places and recall less
                    // than 100 percent, so they may miss a pair the table has shown.
                    firstOfTurn = place;
                } else if (level == Seat::Level::Hard && knewAPair) {
                    ASSERT_TRUE(match.deck().isPair(firstOfTurn, place)) << "seed " << seed;
                }
            });
            ASSERT_TRUE(played) << "seed " << seed;
            // Whoever takes them, the ten pairs must all be shared out between the two seats.
            EXPECT_EQ(match.seat(1).matches + match.seat(2).matches, 10);
            ++games;
        }
    }
    EXPECT_EQ(games, 3000);
}

} // namespace
