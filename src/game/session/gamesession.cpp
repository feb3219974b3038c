// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/gamesession.h"

#include "game/session/computerplayer.h"
#include "platform/clock.h"
#include "platform/timer.h"

namespace
{

// Runs one game by asking the director what happens and using timers to decide when. Timer ticks,
// moves and button presses each yield a batch of board events for run(), which keeps the timer
// events, shows the others, tells players and observers the match facts, and opens a due turn
// last. The calls go deal(), then start(): the deal timer lays the cards and opens the game, and
// the game timer then paces each turn. Pausing and ending switch off the same three timers, and
// once m_over is set run() passes on nothing but the end of the game.
constexpr int DealStartMs = 100;
constexpr int OpenAfterDealMs = 100;

} // namespace

GameSession::GameSession(const GameSetup& setup, platform::Clock& clock,
                         platform::TimerFactory& timers, BoardDirector::SoundPath soundPath,
                         SoundPlaying soundPlaying, MatchRecorder::WallClock wallClock)
    : m_setup(setup), m_clock(clock), m_timers(timers), m_soundPlaying(std::move(soundPlaying)),
      m_director(setup, std::move(soundPath)), m_recorder(std::move(wallClock))
{
    createPlayers();
    createTimers();
}

GameSession::~GameSession() = default;

// The player of each seat: a person, or the computer at its level with a random sequence of
// its own that follows from the game's seed.
void GameSession::createPlayers()
{
    // Seats count from 1. Both lists get one entry per seat, so the player of seat n is at index n
    // - 1 in each.
    for (int number = 1; number <= view().seatCount(); ++number) {
        const Seat& seat = view().seat(number);
        if (seat.kind == Seat::Kind::Computer) {
            // Adding the seat number gives each computer a different seed: with game seed 500,
            // computers on seats 2 and 3 get 502 and 503. The sum is unsigned and wraps at the top
            // of its range.
            m_players.push_back(std::make_unique<ComputerPlayer>(
                seat.level, m_setup.seed + std::uint32_t(number), m_timers, m_soundPlaying));
            m_persons.push_back(nullptr);
        } else {
            auto person = std::make_unique<PersonPlayer>();
            // m_persons only borrows the pointer, taken before the move below hands ownership to
            // m_players.
            m_persons.push_back(person.get());
            m_players.push_back(std::move(person));
        }
    }
}

void GameSession::createTimers()
{
    // The deal and game timers get their intervals when a step is set up; only the countdown has a
    // fixed one, a second.
    m_dealTimer = m_timers.createTimer();
    m_dealTimer->setHandler([this] { dealTick(); });
    m_gameTimer = m_timers.createTimer();
    m_gameTimer->setHandler([this] { gameTimerTick(); });
    m_countdownTimer = m_timers.createTimer();
    m_countdownTimer->setInterval(1000);
    m_countdownTimer->setHandler([this] { run(m_director.countdownTick()); });
}

void GameSession::readTextCardsAloud(BoardDirector::SpeechPath speechPath)
{
    m_director.readTextCardsAloud(std::move(speechPath));
}

void GameSession::speechDone(const QByteArray& content)
{
    // Speech can finish after the game has ended; the director is then no longer asked to go on.
    if (!m_over)
        run(m_director.speechDone(content));
}

bool GameSession::deal()
{
    m_director.reset();
    return m_director.dealFrom(m_setup.gameset.records, m_setup.chosenPairs);
}

void GameSession::chooseCardBack(const QStringList& entries)
{
    m_director.chooseCardBack(entries);
}

// The opening deal

void GameSession::start()
{
    m_countdownTimer->setEnabled(false);
    m_dealStep = DealStep::Waiting;
    m_dealTimer->setInterval(DealStartMs);
    m_dealTimer->setEnabled(true);
}

// One timer drives the whole deal, and m_dealStep says what its next tick means. With 20 cards,
// the first tick fetches the order and lays card 1, ticks 2 to 20 lay the others, tick 21 finds
// none left and sets Opening, and tick 22 opens the game.
void GameSession::dealTick()
{
    switch (m_dealStep) {
    case DealStep::Waiting:
        m_dealOrder = m_director.dealOrder();
        m_dealt = 0;
        m_dealStep = DealStep::Laying;
        m_dealTimer->setInterval(m_director.dealPauseMs());
        // Leaves the switch but not the method, so this same tick already lays the first card.
        break;
    case DealStep::Laying:
        break;
    case DealStep::Opening: {
        // Timer and step are put to rest before the game opens, so that a pause and resume later
        // on does not start the deal again.
        m_dealTimer->setEnabled(false);
        m_dealStep = DealStep::None;
        // One entry more than there are cards lets a place serve as the index; entry 0 stays 0.
        QList<int> itemAt(m_director.cardCount() + 1, 0);
        for (int place = 1; place <= m_director.cardCount(); ++place)
            itemAt[place] = m_director.deck().card(place).item;
        // Set before the opening events run, because end() records nothing while this is false.
        m_started = true;
        tell(sessionevent::GameStarted{m_setup, itemAt, m_clock.ticks()});
        // The opening goes in front of the director's events, so the window hears of it before
        // anything of the first turn.
        BoardEvents opened{board::GameOpened{}};
        const BoardEvents events = m_director.openGame();
        opened.insert(opened.end(), events.begin(), events.end());
        run(opened);
        return;
    }
    case DealStep::None:
        m_dealTimer->setEnabled(false);
        return;
    }
    if (m_dealt < m_dealOrder.size()) {
        // Each card with its click, which cuts the one before.
        run({board::CardDealt{m_dealOrder.at(m_dealt++)},
             board::SoundPlayed{sound::Sound::CardPlaced}});
        return;
    }
    m_dealStep = DealStep::Opening;
    m_dealTimer->setInterval(OpenAfterDealMs);
}

// Moves

bool GameSession::reveal(const Reveal& move)
{
    // The seat check also refuses a late move: a player who still holds the callback of an earlier
    // turn submits that turn's seat.
    if (m_over || isPaused() || move.seat != m_director.currentSeat())
        return false;
    const BoardEvents events = m_director.cardClicked(move.place);
    run(events);
    return !events.empty();
}

bool GameSession::personChose(int place)
{
    const int seat = m_director.currentSeat();
    // Covers a current seat outside the list, such as 0, as well as a computer's seat, whose entry
    // is null.
    if (seat < 1 || seat > int(m_persons.size()) || m_persons.at(seat - 1) == nullptr)
        return false;
    return m_persons.at(seat - 1)->cardChosen(place);
}

void GameSession::stopPressed()
{
    run(m_director.stopPressed());
}

void GameSession::repeatPressed()
{
    run(m_director.repeatPressed());
}

// The steps of a turn

void GameSession::gameTimerTick()
{
    // Only the evaluation waits for the card's sound. Any other step passes true at once, and so
    // does an evaluation when no SoundOver is set.
    const bool evaluating = m_director.timerFunction() == Step::Evaluate;
    run(m_director.gameTimerTick(!evaluating || !m_soundOver || m_soundOver()));
}

bool GameSession::isTurnRunning() const
{
    return m_stepsOn;
}

// The session's own events (the timers) are kept here; the rest go to the window in order.
void GameSession::run(const BoardEvents& events)
{
    for (const BoardEvent& event : events) {
        // The end of the game may come in mid-batch: GameEnded itself is still shown, and what
        // follows it is dropped.
        if (m_over && !std::holds_alternative<board::GameEnded>(event))
            break;
        if (!handles(event) && m_presenter.show)
            m_presenter.show(event);
    }
    if (m_over)
        return;
    // The window has been shown the whole batch before players and observers hear the facts behind
    // it.
    tellPlayers();
    if (m_presenter.done)
        m_presenter.done();
    // Asked again because a callback above may have left the game. The turn is announced last,
    // since a player may answer at once with a move, which enters run() anew.
    if (!m_over)
        tellTurnStarted();
}

// True means that the session used the event up and the window never sees it. GameEnded returns
// false although it is acted on, so the window shows it after end() has done its work.
bool GameSession::handles(const BoardEvent& event)
{
    if (const auto* scheduled = std::get_if<board::StepScheduled>(&event)) {
        m_gameTimer->setInterval(scheduled->delayMs);
        setStepsRunning(true);
        return true;
    }
    if (std::holds_alternative<board::StepsStopped>(event)) {
        setStepsRunning(false);
        return true;
    }
    if (const auto* countdown = std::get_if<board::CountdownRunning>(&event)) {
        setCountdownRunning(countdown->on);
        return true;
    }
    if (std::holds_alternative<board::GameEnded>(event))
        end(m_end);
    return false;
}

void GameSession::setStepsRunning(bool on)
{
    // The wish is kept apart from the timer's state: steps scheduled during a pause leave the
    // timer off, and resume() reads this flag to start it.
    m_stepsOn = on;
    m_gameTimer->setEnabled(on && !isPaused());
}

void GameSession::setCountdownRunning(bool on)
{
    m_countdownOn = on;
    m_countdownTimer->setEnabled(on && !isPaused());
}

// Players and observers

void GameSession::tellPlayers()
{
    for (const MatchEvent& event : m_director.takeMatchEvents()) {
        // Observers and the recorder hear an event before the players do, and every player hears
        // it before the next event is told.
        tellMatchEvent(event);
        for (const auto& player : m_players)
            player->observe(view(), event);
    }
}

void GameSession::tellTurnStarted()
{
    const std::optional<int> seat = m_director.takeOpenedTurn();
    if (!seat)
        return;
    const Seat& player = view().seat(*seat);
    tell(sessionevent::TurnStarted{*seat, player.name, player.matches, m_clock.ticks()});
    // The seat is copied into the callback, so a move stays tied to the turn it was handed out
    // for.
    m_players.at(*seat - 1)->turnStarted(
        view(), [this, seat = *seat](int place) { return reveal(Reveal{seat, place}); });
}

void GameSession::tellMatchEvent(const MatchEvent& event)
{
    const qint64 now = m_clock.ticks();
    const int seat = m_director.currentSeat();
    if (const auto* revealed = std::get_if<matchevent::CardRevealed>(&event)) {
        // The event names only a place, so the card must still lie there when this runs; a cleared
        // place would give item 0 and an empty setup item.
        const Card& card = m_director.deck().card(revealed->place);
        // Read before the insert below, or every card would count as seen. Item numbers are used
        // rather than places, so the answer holds after a reshuffle.
        const bool seen = m_seenItems.contains(card.item);
        m_seenItems.insert(card.item);
        tell(sessionevent::CardRevealed{seat, revealed->place, revealed->turnCard, card.item,
                                        card.pair, m_setup.gameset.items.value(card.item - 1),
                                        seen, now});
    } else if (const auto* matched = std::get_if<matchevent::PairMatched>(&event)) {
        tell(sessionevent::PairMatched{matched->seat, matched->first, matched->second,
                                       matched->streak, view().seat(matched->seat).matches, now});
    } else if (const auto* missed = std::get_if<matchevent::PairMissed>(&event)) {
        tell(sessionevent::PairMissed{missed->seat, missed->first, missed->second, now});
    } else if (const auto* reshuffled = std::get_if<matchevent::Reshuffled>(&event)) {
        tell(sessionevent::Reshuffled{reshuffled->from, reshuffled->to, now});
    } else if (const auto* left = std::get_if<matchevent::SecondsLeft>(&event)) {
        tell(sessionevent::SecondsLeft{left->seconds, left->warning, now});
    } else if (const auto* over = std::get_if<matchevent::MatchOver>(&event)) {
        // Only the reason is noted here; the session ends when the board's GameEnded event
        // arrives.
        m_end = over->reason == matchevent::MatchOver::Reason::TimeUp
                    ? MatchRecord::End::TimeUp
                    : MatchRecord::End::AllPairsFound;
    }
}

void GameSession::tell(const SessionEvent& event)
{
    m_recorder.observe(event);
    for (SessionObserver* observer : m_observers)
        observer->observe(event);
}

// Pause, resume and the end

void GameSession::pause()
{
    // Only the first of nested pauses acts. After two calls m_pauses is 2, the first resume()
    // lowers it to 1 and changes nothing, and the second sets the game going.
    if (m_pauses++ > 0)
        return;
    setPlayersWaiting(true);
    for (auto* timer : {m_dealTimer.get(), m_gameTimer.get(), m_countdownTimer.get()})
        timer->setEnabled(false);
    tell(sessionevent::Paused{true, m_clock.ticks()});
}

void GameSession::resume()
{
    // A resume without a pause is ignored, so the count never falls below 0.
    if (m_pauses == 0 || --m_pauses > 0)
        return;
    setPlayersWaiting(false);
    if (m_over)
        return;
    // A step or a pause of the deal that was under way waits its whole time again.
    m_dealTimer->setEnabled(m_dealStep != DealStep::None);
    m_gameTimer->setEnabled(m_stepsOn);
    m_countdownTimer->setEnabled(m_countdownOn);
    tell(sessionevent::Paused{false, m_clock.ticks()});
}

void GameSession::setPlayersWaiting(bool waiting)
{
    for (const auto& player : m_players)
        player->setWaiting(waiting);
}

void GameSession::leave()
{
    end(MatchRecord::End::Left);
}

void GameSession::end(MatchRecord::End end)
{
    // The first end counts: leaving after the time ran out does not change the recorded reason.
    if (m_over)
        return;
    // Facts still waiting in the director are told first, so the recorder has them before the
    // record is finished.
    tellPlayers();
    m_over = true;
    for (auto* timer : {m_dealTimer.get(), m_gameTimer.get(), m_countdownTimer.get()})
        timer->setEnabled(false);
    for (const auto& player : m_players)
        player->stop();
    // A game left during its opening deal was never played: there is nothing to record.
    if (!m_started)
        return;
    // Finished before the event is built, because GameEnded carries the record.
    m_recorder.finish(end);
    tell(sessionevent::GameEnded{m_recorder.record(), m_clock.ticks()});
}
