// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a game kept from the session's events: turns, times, misses per card.
#include "game/session/matchrecorder.h"

#include <gtest/gtest.h>

namespace
{

using namespace sessionevent;

// Feeds a MatchRecorder a hand-written list of session events and checks the MatchRecord it
// builds. Each game opens with a GameStarted event, passes further events to observe() one by one,
// and ends with finish(), which is told how the game ended. Only then is the record read. The
// helpers supply a two-seat, two-pair setup and reveal events whose pair follows from the item
// number.
GameSetup twoSeats()
{
    GameSetup setup;
    setup.pairCount = 2;
    setup.seats = {Seat{QStringLiteral("Ann")}, Seat{QStringLiteral("Bob")}};
    return setup;
}

CardRevealed reveal(int seat, int place, int turnCard, int item, bool seen, qint64 atMs)
{
    return CardRevealed{seat, place, turnCard, item, GameSetup::Gameset::pairOf(item), {}, seen,
                        atMs};
}

// Two pairs, items 1+2 and 3+4, dealt as 1 3 2 4. Ann misses 1 and 3; Bob matches 1 and 2; the
// cards left are laid out anew (3 moves to place 1, 4 to place 3) and Bob matches them there.
TEST(MatchRecorder, KeepsTurnsTimesAndMissesPerCardAcrossAReshuffle)
{
    const QDateTime start(QDate(2027, 1, 4), QTime(9, 0), Qt::UTC);
    QDateTime now = start;
    MatchRecorder recorder([&now] { return now; });
    // The deal has a 0 in front so that an index is a place: place 3 holds item 2. After the
    // reshuffle places 1 and 3 hold items 3 and 4, so the last two reveals name old places with
    // new cards.
    const SessionEvent events[] = {
        GameStarted{twoSeats(), {0, 1, 3, 2, 4}, 500},
        TurnStarted{1, QStringLiteral("Ann"), 0, 1000},
        reveal(1, 1, 1, 1, false, 1500),
        reveal(1, 2, 2, 3, false, 2200),
        PairMissed{1, 1, 2, 3000},
        TurnStarted{2, QStringLiteral("Bob"), 0, 4000},
        reveal(2, 1, 1, 1, true, 4100),
        reveal(2, 3, 2, 2, false, 4400),
        PairMatched{2, 1, 3, 1, 1, 5000},
        Reshuffled{{2, 4}, {1, 3}, 6000},
        TurnStarted{2, QStringLiteral("Bob"), 1, 7000},
        reveal(2, 1, 1, 3, true, 7250),
        reveal(2, 3, 2, 4, false, 7900),
        PairMatched{2, 1, 3, 2, 2, 8000},
    };
    for (const SessionEvent& event : events)
        recorder.observe(event);
    now = start.addSecs(60);
    recorder.finish(MatchRecord::End::AllPairsFound);

    const MatchRecord& record = recorder.record();
    EXPECT_FALSE(record.id.isNull());
    EXPECT_EQ(record.startedAt, start);
    EXPECT_EQ(record.endedAt, start.addSecs(60));
    EXPECT_TRUE(record.isFinished());
    EXPECT_EQ(record.matches, (QList<int>{0, 2}));
    EXPECT_EQ(record.seatOrder(), (QList<int>{2, 1}));
    // Turns name cards by item, not place: the last one was played at places 1 and 3 but reads 3
    // and 4. The time runs from the turn's start to its second card, 2200 - 1000 = 1200 for Ann.
    const QList<MatchRecord::Turn> turns{
        {1, 1, 3, false, false, false, 1200},
        {2, 1, 2, true, true, false, 400},
        {2, 3, 4, true, true, false, 900},
    };
    EXPECT_EQ(record.turns, turns);
    ASSERT_EQ(record.reveals.size(), 6);
    // Reveal times count from the game's start at 500, so 1500 becomes 1000 and, below, 7250
    // becomes 6750.
    EXPECT_EQ(record.reveals[0], (MatchRecord::Reveal{1, 1, 1, false, 1000}));
    EXPECT_EQ(record.reveals[4], (MatchRecord::Reveal{2, 1, 3, true, 6750}));
    const QList<MatchRecord::Card> cards{{1, 1, true}, {3, 1, true}, {2, 0, true}, {4, 0, true}};
    EXPECT_EQ(record.cards, cards);
    // Cards 1 and 3 have one miss each, and 2 and 4, matched without a miss, count one each: 4 in
    // all.
    EXPECT_EQ(record.missTotal(), 4 + 0);
}

TEST(MatchRecorder, AGameLeftIsMarkedUnfinished)
{
    MatchRecorder recorder;
    recorder.observe(GameStarted{twoSeats(), {0, 1, 3, 2, 4}, 0});
    recorder.observe(reveal(1, 4, 1, 4, false, 300));
    recorder.finish(MatchRecord::End::Left);
    EXPECT_FALSE(recorder.record().isFinished());
    EXPECT_EQ(recorder.record().pairsFound(), 0);
    // One card turned is no full turn, so only the reveal is kept.
    EXPECT_TRUE(recorder.record().turns.isEmpty());
    EXPECT_EQ(recorder.record().reveals.size(), 1);
}

} // namespace
