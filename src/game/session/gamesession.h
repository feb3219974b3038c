// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/boarddirector.h"
#include "game/session/gamesetup.h"
#include "game/session/matchrecorder.h"
#include "game/session/player.h"
#include "game/session/reveal.h"
#include "game/session/sessionobserver.h"

#include <QSet>
#include <functional>
#include <memory>
#include <vector>

namespace platform
{
class Clock;
class Timer;
class TimerFactory;
} // namespace platform

// One game from its setup to its end, without a window: the opening deal, the director's steps
// of each turn and the countdown on the injected clock and timers, the seats' players, and
// pause and resume. Players move by submitting a Reveal; the session refuses, in one place, a
// move that is not the seat's or not allowed now. Observers hear the game's facts as
// self-contained events; the one presenter (the board's window) gets what to show and play.
class GameSession
{
public:
    // What the window shows and plays, one event at a time, then `done` once a batch is over.
    struct Presenter {
        std::function<void(const BoardEvent&)> show;
        std::function<void()> done;
    };
    // True once the second card's sound is over, asked while the evaluation waits for it.
    using SoundOver = std::function<bool()>;
    // True while any sound plays: the computer waits for quiet before it turns a card.
    using SoundPlaying = std::function<bool()>;

    GameSession(const GameSetup& setup, platform::Clock& clock, platform::TimerFactory& timers,
                BoardDirector::SoundPath soundPath, SoundPlaying soundPlaying = {},
                MatchRecorder::WallClock wallClock = &QDateTime::currentDateTimeUtc);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void addObserver(SessionObserver* observer) { m_observers.push_back(observer); }
    void setPresenter(Presenter presenter) { m_presenter = std::move(presenter); }
    void setSoundOver(SoundOver soundOver) { m_soundOver = std::move(soundOver); }
    void readTextCardsAloud(BoardDirector::SpeechPath speechPath);
    void speechDone(const QByteArray& content);

    // Deals the setup's items; false when they hold too few pairs. Then the card back among the
    // program folder's "blank*.*" entries.
    bool deal();
    void chooseCardBack(const QStringList& entries);
    // The opening deal: 100 ms on, the cards are laid one by one, then 100 ms after the last
    // card's pause the game opens.
    void start();

    // The one door for every move, a person's or the computer's.
    bool reveal(const Reveal& move);
    // A click or Enter on the card at `place`: the move of the seat whose turn it is, when a
    // person plays it.
    bool personChose(int place);
    // SPACE, ESC or imgStop; "R" or imgRepeat.
    void stopPressed();
    void repeatPressed();

    // A question or a window stands over the game: no player moves; the deal, the steps of the
    // turn and the clock hold. Pauses nest; the game goes on at the last resume.
    void pause();
    void resume();
    bool isPaused() const { return m_pauses > 0; }
    // The players leave before the end: the game is recorded as unfinished, nothing moves on.
    void leave();

    const GameSetup& setup() const { return m_setup; }
    const BoardDirector& director() const { return m_director; }
    const MatchView& view() const { return m_director.view(); }
    // The steps of a turn are under way.
    bool isTurnRunning() const;
    const MatchRecord& record() const { return m_recorder.record(); }

private:
    enum class DealStep { None, Waiting, Laying, Opening };

    void createPlayers();
    void createTimers();
    void dealTick();
    void gameTimerTick();
    void run(const BoardEvents& events);
    bool handles(const BoardEvent& event);
    void tellPlayers();
    void tellTurnStarted();
    void tell(const SessionEvent& event);
    void tellMatchEvent(const MatchEvent& event);
    void end(MatchRecord::End end);
    void setStepsRunning(bool on);
    void setCountdownRunning(bool on);
    void setPlayersWaiting(bool waiting);

    GameSetup m_setup;
    platform::Clock& m_clock;
    platform::TimerFactory& m_timers;
    SoundPlaying m_soundPlaying;
    BoardDirector m_director;
    MatchRecorder m_recorder;
    std::vector<std::unique_ptr<Player>> m_players; // one per seat, seat 1 first
    std::vector<PersonPlayer*> m_persons;           // the same seats; null for the computer's
    std::vector<SessionObserver*> m_observers;
    Presenter m_presenter;
    SoundOver m_soundOver;

    std::unique_ptr<platform::Timer> m_dealTimer;
    std::unique_ptr<platform::Timer> m_gameTimer;
    std::unique_ptr<platform::Timer> m_countdownTimer;
    DealStep m_dealStep = DealStep::None;
    QList<int> m_dealOrder;
    int m_dealt = 0;
    bool m_stepsOn = false;
    bool m_countdownOn = false;
    int m_pauses = 0;
    bool m_started = false; // the deal is over and the game open
    bool m_over = false;
    MatchRecord::End m_end = MatchRecord::End::AllPairsFound;
    QSet<int> m_seenItems;
};
