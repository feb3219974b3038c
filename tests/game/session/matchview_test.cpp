// SPDX-License-Identifier: GPL-3.0-or-later
// What a player may see of a match: only what was turned face up, wherever the game goes.
#include "game/session/match.h"
#include "game/session/player.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>
#include <random>

namespace
{

using namespace matchevent;

// Plays real matches and compares what MatchView tells a player with what a person at the table
// could have seen. TableWitness learns only from the events that the match returns, and
// expectViewShowsOnlyWhatWasSeen sets it against the view at each place and for each seen card.
// The first test does this after every move of many seeded random games, and the later ones check
// single moments of a game. The last test drives a PersonPlayer, whose choices reach the match
// through a callback.
QList<records::Item> items(int pairs)
{
    QList<records::Item> list;
    for (int pair = 1; pair <= pairs; ++pair) {
        list.append({"T", "word " + QByteArray::number(pair)});
        list.append({"P", "picture" + QByteArray::number(pair) + ".jpg"});
    }
    return list;
}

QList<Seat> twoSeats()
{
    return {Seat{QStringLiteral("Ann")}, Seat{QStringLiteral("Bob")}};
}

// What the table saw, kept from the events alone: the face last turned at each place since the
// card there came to lie there, and every face turned.
class TableWitness
{
public:
    void see(const MatchEvents& events)
    {
        // Events are taken in order, because a reveal after a reshuffle in the same batch must
        // outlast the clearing. A matched pair is only noted here, since its faces stay in view
        // until turnEnded().
        for (const MatchEvent& event : events) {
            if (const auto* revealed = std::get_if<CardRevealed>(&event)) {
                m_seenAt[revealed->place] = revealed->face;
                m_faces.insert(revealed->face.content);
            } else if (std::holds_alternative<Reshuffled>(event)) {
                m_seenAt.clear(); // laid out face down, out of sight
            } else if (const auto* matched = std::get_if<PairMatched>(&event)) {
                m_leaving = {matched->first, matched->second};
            }
        }
    }
    // A matched pair leaves the table as its turn ends.
    void turnEnded()
    {
        // The exchange empties the list as it is read, so a turn that ends without a new match
        // removes nothing, even if other cards have since come to lie at those places.
        for (const int place : std::exchange(m_leaving, {}))
            m_seenAt.remove(place);
    }

    // Gives the face last turned at a place, or nothing if none was turned there since the card
    // came to lie there.
    std::optional<Face> seenAt(int place) const
    {
        const auto found = m_seenAt.constFind(place);
        return found == m_seenAt.constEnd() ? std::nullopt : std::optional<Face>(*found);
    }
    bool wasTurned(const QByteArray& content) const { return m_faces.contains(content); }
    // Faces are told apart by content alone. This equals the number of cards turned because
    // items() gives every item its own content.
    int facesTurned() const { return int(m_faces.size()); }

private:
    QMap<int, Face> m_seenAt;
    QSet<QByteArray> m_faces;
    QList<int> m_leaving;
};

// Runs over all places and one beyond each end, so place 0 and the first place past the last card
// must show nothing too. The ASSERT leaves only this helper, so a caller that goes on playing has
// to check for a fatal failure itself.
void expectViewShowsOnlyWhatWasSeen(const Match& match, const TableWitness& witness)
{
    const MatchView& view = match.view();
    for (int place = 0; place <= match.cardCount() + 1; ++place) {
        const std::optional<SeenCard> seen = view.seenAt(place);
        const std::optional<Face> expected = witness.seenAt(place);
        ASSERT_EQ(seen.has_value(), expected.has_value()) << "place " << place;
        if (seen) {
            EXPECT_EQ(seen->face, *expected) << "place " << place;
            EXPECT_EQ(seen->place, place);
        }
        EXPECT_EQ(view.isOnTable(place), match.isOnTable(place)) << place;
        // Place 0 is ruled out first, so it must not count as face up even when firstCard() or
        // secondCard() gives 0.
        EXPECT_EQ(view.isFaceUp(place), place != 0 && (place == match.firstCard() ||
                                                       place == match.secondCard()));
    }
    const QList<SeenCard> cards = view.seenCards();
    // Cards that have left the table are still counted: the view has to remember each face ever
    // turned, and no more than those.
    EXPECT_EQ(cards.size(), witness.facesTurned());
    for (const SeenCard& card : cards) {
        EXPECT_TRUE(witness.wasTurned(card.face.content)) << card.face.content.toStdString();
        // A card at place 0 is no longer at a known place, so its face must not be found at any
        // place number; one with a place must be the card the witness saw there.
        EXPECT_EQ(card.place == 0 ? std::nullopt : std::optional<Face>(card.face),
                  witness.seenAt(card.place));
    }
}

struct Setting {
    const char* name;
    QList<Seat> seats;
    bool reshuffle;
};

// Whole games of random moves, a fair share of them refused (places off the table, the first
// card again, a resolve before the second card), with reshuffles and with found pairs.
TEST(MatchView, NeverGivesAFaceThatWasNotTurned)
{
    const Setting settings[] = {{"one seat", {Seat{QStringLiteral("Ann")}}, false},
                                {"two seats, reshuffles", twoSeats(), true}};
    for (const Setting& setting : settings) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(::testing::Message() << setting.name << ", seed " << seed);
            // Ten pairs make 20 cards, dealt from 12 pairs of items, so some items stay out of the
            // game.
            Match match(Match::Setup{10, setting.seats, 0, 0, setting.reshuffle}, seed);
            ASSERT_TRUE(match.deal(items(12)));
            TableWitness witness;
            // Checked before begin() as well, when the witness has seen nothing and the view must
            // be just as empty.
            expectViewShowsOnlyWhatWasSeen(match, witness);
            witness.see(match.begin());
            // The seed also drives the moves, so a failing game named by the trace can be played
            // again exactly.
            std::mt19937 moves(seed);
            for (int move = 0; move < 400 && !match.isOver(); ++move) {
                const int pick = int(moves() % 23); // 21 and 22: off the table
                // Three moves in five are reveals. Moves come without regard to the state of the
                // turn, so refused ones must leave the view as it was.
                switch (moves() % 5) {
                case 0:
                case 1:
                case 2:
                    witness.see(match.reveal(pick));
                    break;
                case 3:
                    witness.see(match.resolveTurn());
                    break;
                case 4:
                    // The matched places are forgotten before the events of the next turn are
                    // read, as those may hold a reshuffle that lays the remaining cards anew.
                    match.endTurn();
                    witness.turnEnded();
                    witness.see(match.nextTurn());
                    break;
                }
                expectViewShowsOnlyWhatWasSeen(match, witness);
                // Without this stop the loop would go on after a failed ASSERT in the helper and
                // bury the first failure under later ones.
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
}

TEST(MatchView, KnowsNothingBeforeTheFirstCardIsTurned)
{
    Match match(Match::Setup{10, twoSeats()}, 3);
    ASSERT_TRUE(match.deal(items(10)));
    match.begin();
    const MatchView& view = match.view();
    EXPECT_TRUE(view.seenCards().isEmpty());
    for (int place = 1; place <= view.cardCount(); ++place) {
        EXPECT_TRUE(view.isOnTable(place));
        EXPECT_FALSE(view.seenAt(place).has_value());
    }
    EXPECT_EQ(view.currentSeat(), 1);
    EXPECT_EQ(view.seat(2).name, QStringLiteral("Bob"));
}

TEST(MatchView, APairLeavesTheTableButStaysKnownAsMatched)
{
    Match match(Match::Setup{10, twoSeats()}, 3);
    ASSERT_TRUE(match.deal(items(10)));
    match.begin();
    const int first = 1;
    // The deck is asked for the partner, so the pair matches whatever order the seed gives.
    const int second = match.deck().partnerOf(first);
    match.reveal(first);
    match.reveal(second);
    match.resolveTurn();
    const MatchView& view = match.view();
    // Resolving the turn scores the pair but leaves both cards face up; only endTurn() takes them
    // off the table.
    ASSERT_TRUE(view.seenAt(second).has_value());
    EXPECT_TRUE(view.isFaceUp(second));
    EXPECT_EQ(view.seenAt(first)->pair, view.seenAt(second)->pair);
    match.endTurn();
    EXPECT_FALSE(view.isOnTable(first));
    EXPECT_FALSE(view.seenAt(first).has_value());
    const QList<SeenCard> cards = view.seenCards();
    // The view still lists both cards, marked as matched and with place 0 in place of the one they
    // left.
    ASSERT_EQ(cards.size(), 2);
    for (const SeenCard& card : cards) {
        EXPECT_TRUE(card.matched);
        EXPECT_EQ(card.place, 0);
    }
    EXPECT_EQ(view.seat(1).matches, 1);
}

TEST(PersonPlayer, TurnsTheChosenCardThroughTheTurnsRevealOnly)
{
    Match match(Match::Setup{10, twoSeats()}, 3);
    ASSERT_TRUE(match.deal(items(10)));
    match.begin();
    PersonPlayer person;
    EXPECT_FALSE(person.cardChosen(4)) << "before its first turn";
    QList<int> revealed;
    // The callback hands the place to the match and reports whether any event came back, which is
    // how a refused reveal shows.
    person.turnStarted(match.view(), [&](int place) {
        revealed.append(place);
        return !match.reveal(place).empty();
    });
    EXPECT_TRUE(person.cardChosen(4));
    EXPECT_FALSE(person.cardChosen(4)) << "the first card again";
    // Both choices reached the match, so the second was refused by the match and not held back by
    // the player.
    EXPECT_EQ(revealed, (QList<int>{4, 4}));
}

} // namespace
