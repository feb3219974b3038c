// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/computermind.h"
#include "game/session/player.h"

#include <functional>
#include <memory>

namespace platform
{
class Timer;
class TimerFactory;
} // namespace platform

// The computer at a seat: it takes its time before each card as a person would, waits until
// no sound plays (the first card's sound before the second card), and turns the cards its mind
// chooses through the turn's reveal, as a click does.
class ComputerPlayer : public Player
{
public:
    using SoundPlaying = std::function<bool()>;

    // How long it thinks before each card.
    static int thinkingMs(Seat::Level level);
    // How often it looks whether a sound is still playing.
    static constexpr int SoundPollMs = 20;

    ComputerPlayer(Seat::Level level, std::uint32_t seed, platform::TimerFactory& timers,
                   SoundPlaying soundPlaying);
    ~ComputerPlayer() override;

    void turnStarted(const MatchView& view, const Reveal& reveal) override;
    void observe(const MatchView& view, const MatchEvent& event) override;
    // Waiting, it turns no card; the card comes at the first tick of its thinking after.
    void setWaiting(bool waiting) override { m_waiting = waiting; }
    void stop() override;

    const ComputerMind& mind() const { return m_mind; }

private:
    enum class Step { Idle, WaitForQuiet, Think };

    void tick();
    void waitForQuiet();
    void turnCard();

    ComputerMind m_mind;
    int m_thinkingMs;
    std::unique_ptr<platform::Timer> m_timer;
    SoundPlaying m_soundPlaying;
    const MatchView* m_view = nullptr;
    Reveal m_reveal;
    Step m_step = Step::Idle;
    int m_first = 0; // the turn's first card, once turned
    bool m_waiting = false;
};
