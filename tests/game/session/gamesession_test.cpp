// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the session alone, on the manual clock: no window, no widgets.
#include "game/session/gamesession.h"

#include "support/manualclock.h"

#include <gtest/gtest.h>

namespace
{

// Every event an observer heard, and what the record said at the end.
class Log : public SessionObserver
{
public:
    // Events are kept in the order heard. turnOf follows the latest TurnStarted and is not reset
    // when the game ends, so the tests look at record to know that a game is over.
    void observe(const SessionEvent& event) override
    {
        events.push_back(event);
        if (const auto* turn = std::get_if<sessionevent::TurnStarted>(&event))
            turnOf = turn->seat;
        if (const auto* ended = std::get_if<sessionevent::GameEnded>(&event))
            record = ended->record;
    }
    template <typename Event>
    int count() const
    {
        return int(std::count_if(events.begin(), events.end(), [](const SessionEvent& event) {
            return std::holds_alternative<Event>(event);
        }));
    }

    std::vector<SessionEvent> events;
    // 0 until the first turn starts; seats count from 1.
    int turnOf = 0;
    std::optional<MatchRecord> record;
};

// Ten pairs of two items fill the 20 places exactly, so the whole gameset is on the board in each
// test. All the items are text, so the last argument of decodeGameset, which finds media, can stay
// empty.
GameSetup setupOf(const QList<Seat>& seats, int timeLimitSeconds = 0)
{
    QList<records::Item> items;
    for (int pair = 1; pair <= 10; ++pair) {
        items.append({"T", "word " + QByteArray::number(pair)});
        items.append({"T", "mate " + QByteArray::number(pair)});
    }
    GameSetup setup;
    setup.gameset = decodeGameset(QStringLiteral("Words"), QStringLiteral("words"), items, {});
    setup.pairCount = 10;
    setup.seats = seats;
    setup.timeLimitSeconds = timeLimitSeconds;
    setup.reshuffle = true;
    setup.seed = 5;
    return setup;
}

class Session : public ::testing::Test
{
protected:
    // Call this once in a test: the logs are not cleared, and a turnOf left from an earlier game
    // would end the wait below at once. A failed ASSERT here leaves this method but not the test
    // that called it.
    void begin(const GameSetup& setup)
    {
        session = std::make_unique<GameSession>(
            setup, clock, timers, [](const QByteArray&) { return QString(); },
            [] { return false; });
        // The observers join before deal and start, so that they hear the game from its first
        // event.
        session->addObserver(&first);
        session->addObserver(&second);
        ASSERT_TRUE(session->deal());
        session->start();
        // The first turn does not have to start within start() itself; the manual clock is moved
        // until it does, by 5000 at the most.
        ASSERT_TRUE(clock.advanceUntil([this] { return first.turnOf != 0; }, 5000));
    }

    // The person at the table turns a card and its partner, or a card that does not pair.
    void personPlays(bool miss)
    {
        // Needs at least one card on the board, since finding one is what stops the search below.
        const BoardDirector& director = session->director();
        int card = 1;
        while (!director.isOnBoard(card))
            ++card;
        int other = director.partnerOnBoard(card);
        if (miss) {
            for (int place = 1; place <= director.cardCount(); ++place) {
                if (place != card && place != other && director.isOnBoard(place))
                    other = place;
            }
        }
        ASSERT_TRUE(session->personChose(card));
        // The manual clock stands still unless it is moved, and this step is what gives the turn a
        // msToSecondCard above 0 in the record.
        clock.advance(300);
        ASSERT_TRUE(session->personChose(other));
    }

    // Declared before timers, which is built from it.
    support::ManualClock clock;
    support::ManualTimerFactory timers{clock};
    Log first;
    Log second;
    // Declared last and so destroyed first, while the clock, the timers and both observers it was
    // given still exist.
    std::unique_ptr<GameSession> session;
};

TEST_F(Session, APersonAndTheComputerPlayAWholeGameThatTwoObserversHear)
{
    begin(setupOf({Seat{QStringLiteral("Ann")},
                   Seat{QStringLiteral("Hal"), Seat::Kind::Computer, Seat::Level::Hard}}));
    // Time moves in steps of 50, and 400 steps bound the loop if the game fails to end. The person
    // moves when seat 1 has the turn and no turn is running; otherwise the steps give the computer
    // its time.
    for (int moves = 0; !first.record && moves < 400; ++moves) {
        if (first.turnOf == 1 && !session->isTurnRunning())
            personPlays(moves % 3 == 0);
        clock.advance(50);
    }
    // The record is dereferenced below, so the test has to stop here if there is none.
    ASSERT_TRUE(first.record) << "the game ended";
    ASSERT_TRUE(second.record);
    const MatchRecord& record = *first.record;
    EXPECT_EQ(record.end, MatchRecord::End::AllPairsFound);
    EXPECT_EQ(record.pairsFound(), 10);
    EXPECT_EQ(record.matchesOf(1), session->view().seat(1).matches);
    EXPECT_EQ(record.matchesOf(2), session->view().seat(2).matches);
    EXPECT_GT(record.matchesOf(1), 0);
    EXPECT_GT(record.matchesOf(2), 0);
    EXPECT_EQ(second.record->turns, record.turns);
    EXPECT_EQ(second.events.size(), first.events.size());
    EXPECT_EQ(first.count<sessionevent::GameStarted>(), 1);
    EXPECT_EQ(first.count<sessionevent::GameEnded>(), 1);
    EXPECT_EQ(first.count<sessionevent::PairMatched>(), 10);
    // A recorded turn corresponds to one match or one miss.
    EXPECT_EQ(int(record.turns.size()),
              first.count<sessionevent::PairMatched>() + first.count<sessionevent::PairMissed>());
    EXPECT_GE(first.count<sessionevent::Reshuffled>(), 1) << "every tenth turn";
    for (const MatchRecord::Card& card : record.cards)
        EXPECT_TRUE(card.matched) << card.item;

    // Each revealed card names its own face: the observer needs nothing else.
    for (const SessionEvent& event : first.events) {
        if (const auto* revealed = std::get_if<sessionevent::CardRevealed>(&event)) {
            // Items count from 1 and the list from 0: item 1 is at index 0.
            EXPECT_EQ(revealed->face, record.setup.gameset.items.at(revealed->item - 1));
            EXPECT_EQ(revealed->pair, GameSetup::Gameset::pairOf(revealed->item));
        }
    }
    // A card is "seen before" exactly when an earlier turn had it face up.
    QSet<int> seen;
    for (const MatchRecord::Turn& turn : record.turns) {
        // The check comes before the insert; the other way round, a card would count as seen
        // through its own turn.
        EXPECT_EQ(turn.firstSeenBefore, seen.contains(turn.firstItem));
        seen.insert(turn.firstItem);
        EXPECT_EQ(turn.secondSeenBefore, seen.contains(turn.secondItem));
        seen.insert(turn.secondItem);
        EXPECT_GT(turn.msToSecondCard, 0);
    }
}

TEST_F(Session, AMoveThatIsNotTheSeatsOrNotAllowedNowIsRefused)
{
    begin(setupOf({Seat{QStringLiteral("Ann")}, Seat{QStringLiteral("Bob")}}));
    ASSERT_EQ(first.turnOf, 1);
    const int revealsBefore = first.count<sessionevent::CardRevealed>();
    EXPECT_FALSE(session->reveal(Reveal{2, 1})) << "not Bob's turn";
    EXPECT_FALSE(session->reveal(Reveal{1, 0})) << "no such place";
    // Ten pairs lie on places 1 to 20, so 0 and 21 are the nearest values outside.
    EXPECT_FALSE(session->reveal(Reveal{1, 21})) << "no such place";
    ASSERT_TRUE(session->reveal(Reveal{1, 1}));
    EXPECT_FALSE(session->reveal(Reveal{1, 1})) << "the turn's first card again";
    session->pause();
    EXPECT_FALSE(session->reveal(Reveal{1, 2})) << "paused";
    EXPECT_FALSE(session->personChose(2));
    session->resume();
    // The same place was refused during the pause: a refusal leaves the turn as it was, with its
    // first card up.
    EXPECT_TRUE(session->personChose(2));
    EXPECT_FALSE(session->reveal(Reveal{1, 3})) << "the turn's cards are both up";
    // Of all the attempts two got through, place 1 and then place 2.
    EXPECT_EQ(first.count<sessionevent::CardRevealed>(), revealsBefore + 2);
}

TEST_F(Session, APauseHoldsTheComputerAndTheClockUntilTheLastResume)
{
    begin(setupOf({Seat{QStringLiteral("Hal"), Seat::Kind::Computer, Seat::Level::Easy}}, 60));
    session->pause();
    session->pause(); // a message box over the about screen
    const int reveals = first.count<sessionevent::CardRevealed>();
    const int seconds = first.count<sessionevent::SecondsLeft>();
    clock.advance(20000);
    session->resume();
    // One resume has answered two pauses, so the game is still held. The 40000 that pass in all
    // would have taken 40 of the 60 seconds from a running clock.
    clock.advance(20000);
    EXPECT_EQ(first.count<sessionevent::CardRevealed>(), reveals) << "still held";
    EXPECT_EQ(first.count<sessionevent::SecondsLeft>(), seconds);
    EXPECT_EQ(session->view().secondsLeft(), 60);
    session->resume();
    clock.advance(5000);
    EXPECT_GT(first.count<sessionevent::CardRevealed>(), reveals);
    // Counting goes on from the held value: 5000 after the last resume, 60 has become 55.
    EXPECT_EQ(session->view().secondsLeft(), 55);
    // The inner pause and the first resume change nothing and send no event.
    EXPECT_EQ(first.count<sessionevent::Paused>(), 2) << "on once, off once";
}

TEST_F(Session, AGameLeftIsRecordedUnfinishedAndNothingMovesAfter)
{
    begin(setupOf({Seat{QStringLiteral("Hal"), Seat::Kind::Computer, Seat::Level::Easy},
                   Seat{QStringLiteral("Ann")}}));
    clock.advance(3000);
    session->leave();
    ASSERT_TRUE(first.record);
    EXPECT_FALSE(first.record->isFinished());
    // Taken after leave(), so the events of the ending itself are included and the long wait that
    // follows must add nothing.
    const std::size_t heard = first.events.size();
    clock.advance(60000);
    EXPECT_EQ(first.events.size(), heard);
    EXPECT_FALSE(session->reveal(Reveal{1, 1}));
}

} // namespace
