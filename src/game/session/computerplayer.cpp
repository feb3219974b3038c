// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/computerplayer.h"

#include "game/session/matchview.h"
#include "platform/timer.h"

// Plays a computer's turn as a small state machine on one timer. A turn starts by polling until no
// sound plays, then the same timer runs for the thinking time, and its next tick turns the card
// the mind chooses. After a successful first card the cycle runs again for the second.
int ComputerPlayer::thinkingMs(Seat::Level level)
{
    switch (level) {
    case Seat::Level::Easy:
        return 1200;
    case Seat::Level::Medium:
        return 900;
    case Seat::Level::Hard:
        break;
    }
    return 700;
}

ComputerPlayer::ComputerPlayer(Seat::Level level, std::uint32_t seed,
                               platform::TimerFactory& timers, SoundPlaying soundPlaying)
    : m_mind(ComputerMind::skill(level), seed), m_thinkingMs(thinkingMs(level)),
      m_timer(timers.createTimer()), m_soundPlaying(std::move(soundPlaying))
{
    m_timer->setHandler([this] { tick(); });
}

ComputerPlayer::~ComputerPlayer() = default;

void ComputerPlayer::turnStarted(const MatchView& view, const Reveal& reveal)
{
    // Only the address is kept, so the view must outlive the turn.
    m_view = &view;
    m_reveal = reveal;
    m_first = 0;
    waitForQuiet();
}

void ComputerPlayer::observe(const MatchView& view, const MatchEvent& event)
{
    m_mind.observe(view, event);
}

void ComputerPlayer::stop()
{
    m_step = Step::Idle;
    m_timer->setEnabled(false);
    m_reveal = {};
}

void ComputerPlayer::waitForQuiet()
{
    m_step = Step::WaitForQuiet;
    m_timer->setInterval(SoundPollMs);
    m_timer->setEnabled(true);
}

void ComputerPlayer::tick()
{
    if (m_step == Step::WaitForQuiet) {
        if (m_soundPlaying && m_soundPlaying())
            return;
        m_step = Step::Think;
        m_timer->setInterval(m_thinkingMs);
        return;
    }
    // While the player is held waiting the timer stays enabled, so each further thinking interval
    // tries again.
    if (m_step == Step::Think && !m_waiting)
        turnCard();
}

void ComputerPlayer::turnCard()
{
    // The timer repeats, so it is switched off before the reveal; waitForQuiet() enables it again
    // for a second card.
    m_timer->setEnabled(false);
    m_step = Step::Idle;
    if (!m_reveal || m_view == nullptr)
        return;
    const int place =
        m_first == 0 ? m_mind.firstCard(*m_view) : m_mind.secondCard(*m_view, m_first);
    const bool wasFirst = m_first == 0;
    if (place == 0 || !m_reveal(place)) {
        stop();
        return;
    }
    if (wasFirst) {
        m_first = place;
        waitForQuiet();
    }
}
