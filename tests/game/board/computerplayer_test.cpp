// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's timing: it thinks before each card and never turns one while a sound
// plays.
#include "game/session/computerplayer.h"
#include "game/session/match.h"
#include "support/manualclock.h"

#include <gtest/gtest.h>

namespace
{

// Tests the computer player without a board, on a manual clock and a real Match. The fixture
// stands in for the board: reveal() gives the computer a callback that turns a card in the match,
// notes the time, reports the events back through observe() and starts a pretended sound. That
// sound is just a point in time, `m_soundUntil`, which the computer asks about through the
// predicate from makeComputer(). A test therefore calls makeComputer() first, then turnStarted(),
// and reads the result from `m_revealedAt`.
QList<records::Item> pairItems(int pairs)
{
    QList<records::Item> items;
    for (int pair = 1; pair <= pairs; ++pair) {
        items.append({"T", "w" + QByteArray::number(pair)});
        items.append({"S", "w" + QByteArray::number(pair) + ".wav"});
    }
    return items;
}

class ComputerPlayerTiming : public ::testing::Test
{
protected:
    ComputerPlayerTiming()
        : m_match(Match::Setup{10, {Seat{"Computer", Seat::Kind::Computer}}, 0, 0, false}, 4)
    {
        // An EXPECT, as the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(m_match.deal(pairItems(10)));
        m_match.begin();
    }

    // What the board does with a card the computer turns, as it does with a click.
    ComputerPlayer::Reveal reveal()
    {
        return [this](int place) {
            const MatchEvents events = m_match.reveal(place);
            // No events means that the match turned no card, so neither a time nor a sound is
            // recorded.
            if (events.empty())
                return false;
            m_revealedAt.push_back(m_clock.ticks());
            for (const MatchEvent& event : events)
                m_computer->observe(m_match.view(), event);
            // With `m_soundMs` at 0 this is the present tick, which the predicate already counts
            // as quiet.
            m_soundUntil = m_clock.ticks() + m_soundMs;
            return true;
        };
    }

    void makeComputer(Seat::Level level)
    {
        m_computer = std::make_unique<ComputerPlayer>(
            level, 9, m_timers, [this] { return m_clock.ticks() < m_soundUntil; });
    }

    // The order of these members matters: the timers are built on the clock, and the computer,
    // declared after clock, timers and match, is destroyed before them.
    support::ManualClock m_clock;
    support::ManualTimerFactory m_timers{m_clock};
    Match m_match;
    std::unique_ptr<ComputerPlayer> m_computer;
    std::vector<std::int64_t> m_revealedAt;
    std::int64_t m_soundUntil = 0;
    int m_soundMs = 0;
};

TEST_F(ComputerPlayerTiming, ThinksBeforeEachCardAtItsLevel)
{
    struct Case {
        Seat::Level level;
        int thinkingMs;
    };
    for (const Case c : {Case{Seat::Level::Easy, 1200}, Case{Seat::Level::Medium, 900},
                         Case{Seat::Level::Hard, 700}}) {
        EXPECT_EQ(ComputerPlayer::thinkingMs(c.level), c.thinkingMs);
    }
    makeComputer(Seat::Level::Hard);
    m_computer->turnStarted(m_match.view(), reveal());
    // One poll finds silence, then 700 ms of thought follow: nothing may happen up to the last
    // millisecond before that.
    m_clock.advance(ComputerPlayer::SoundPollMs + 699);
    EXPECT_TRUE(m_revealedAt.empty());
    m_clock.advance(1);
    ASSERT_EQ(m_revealedAt.size(), 1u);
    m_clock.advance(ComputerPlayer::SoundPollMs + 700);
    ASSERT_EQ(m_revealedAt.size(), 2u);
    EXPECT_EQ(m_revealedAt.at(1) - m_revealedAt.at(0), ComputerPlayer::SoundPollMs + 700);
    m_clock.advance(5000); // the turn is the board's to evaluate now
    EXPECT_EQ(m_revealedAt.size(), 2u);
}

TEST_F(ComputerPlayerTiming, WaitsForTheSoundBeforeTheNextCard)
{
    makeComputer(Seat::Level::Medium);
    m_soundMs = 1500;
    m_soundUntil = 400; // the sound of the turn before still plays
    m_computer->turnStarted(m_match.view(), reveal());
    m_clock.advance(10000);
    ASSERT_EQ(m_revealedAt.size(), 2u);
    // Quiet at the poll after 400 ms, then 900 ms of thought.
    EXPECT_EQ(m_revealedAt.at(0), 400 + 900);
    // The first card comes at 1300, its sound ends at 2800 and the second card follows at 3700.
    // The thinking starts after the sound, not during it.
    EXPECT_EQ(m_revealedAt.at(1), m_revealedAt.at(0) + 1500 + 900);
}

TEST_F(ComputerPlayerTiming, TurnsNothingOnceStopped)
{
    makeComputer(Seat::Level::Easy);
    m_computer->turnStarted(m_match.view(), reveal());
    // Half of the 1200 ms an Easy computer thinks, so stop() arrives in the middle of a thought.
    m_clock.advance(600);
    m_computer->stop();
    m_clock.advance(10000);
    EXPECT_TRUE(m_revealedAt.empty());
}

} // namespace

namespace
{

TEST_F(ComputerPlayerTiming, TurnsNoCardWhileTheWindowWaitsForAnAnswer)
{
    makeComputer(Seat::Level::Hard);
    m_computer->turnStarted(m_match.view(), reveal());
    m_computer->setWaiting(true);
    m_clock.advance(5000);
    EXPECT_TRUE(m_revealedAt.empty());
    m_computer->setWaiting(false);
    // The first card comes within the Hard thinking time once the window is free; a second would
    // need a further 700 ms.
    m_clock.advance(700);
    EXPECT_EQ(m_revealedAt.size(), 1u);
}

} // namespace
