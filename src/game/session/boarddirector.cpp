// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/boarddirector.h"

#include "game/session/dealorders.h"
#include "game/gametexts.h"
#include "records/preferences.h"

#include <algorithm>

using namespace board;
using sound::Sound;

namespace
{

// Translates the rules of a match into what a board shows and plays. Calls such as cardClicked(),
// gameTimerTick() and countdownTick() pass input to m_match, turn its events into board events and
// hand those over through takeEvents(). After the second card a turn runs as a chain of steps:
// nextStep() stores one step with its delay, and gameTimerTick() carries it out and usually
// schedules another. Clicks are refused from the second card until the next turn opens or
// reshuffled cards lie on the board again.
Match::Setup matchSetupOf(const GameSetup& game)
{
    Match::Setup setup;
    setup.pairCount = BoardDirector::supportedPairCount(game.pairCount);
    setup.seats = game.seats;
    for (Seat& seat : setup.seats)
        seat.matches = 0;
    setup.lastSeat = game.lastSeat;
    setup.timeLimitSeconds = game.timeLimitSeconds;
    setup.reshuffle = game.reshuffle;
    return setup;
}

} // namespace

// Counts other than 10 and 15 become 21, so a request for 12 pairs plays with 21.
int BoardDirector::supportedPairCount(int pairCount)
{
    return pairCount == 10 || pairCount == 15 ? pairCount : 21;
}

BoardDirector::BoardDirector(const GameSetup& setup, SoundPath soundPath)
    : m_setup(setup), m_match(matchSetupOf(setup), setup.seed), m_soundPath(std::move(soundPath))
{
}

void BoardDirector::reset()
{
    TimerFunction = Step::None;
    ChangePlayerAfterShuffle = false;
    LastSoundFile.clear();
}

bool BoardDirector::dealFrom(const QList<records::Item>& items, const QList<int>& chosenPairs)
{
    // The result of the deal doubles as the state: a failed deal leaves no game in progress.
    GameInProgress = m_match.deal(items, chosenPairs);
    return GameInProgress;
}

void BoardDirector::chooseCardBack(const QStringList& entries)
{
    CardBackFile = ::chooseCardBack(entries, m_match.random());
}

QList<int> BoardDirector::dealOrder()
{
    // Orders are numbered from 1, and the draw uses the match's own random source.
    return dealorders::order(pairCount(), m_match.random().uniform(1, dealorders::OrderCount));
}

int BoardDirector::dealPauseMs() const
{
    return dealorders::pauseMs(pairCount());
}

BoardEvents BoardDirector::takeEvents()
{
    // The exchange empties the queue, so an event is handed over once.
    return std::exchange(m_events, {});
}

// Keeps a copy of the match's events in m_heard and returns them unchanged, so that a call to the
// match can be wrapped in place.
MatchEvents BoardDirector::heard(MatchEvents events)
{
    m_heard.insert(m_heard.end(), events.begin(), events.end());
    return events;
}

// The end of the deal

BoardEvents BoardDirector::openGame()
{
    const QString category =
        m_match.isTimed() ? game::texts::TimedCategoryCaption : game::texts::CategoryCaption;
    report(LabelSet{BoardLabel::Category, category.arg(m_setup.gameset.title)});
    report(LabelSet{BoardLabel::MatchesTitle, game::texts::MatchesCaption});
    for (const MatchEvent& event : heard(m_match.begin())) {
        if (const auto* started = std::get_if<matchevent::TurnStarted>(&event)) {
            ChangePlayer(started->seat);
            // The turn is only noted here; setCardsEnabled(true) below opens it, once the labels
            // and the countdown are ready.
            m_turnToOpen = started->seat;
        }
    }
    if (m_match.isTimed()) {
        report(LabelSet{BoardLabel::TimeLeft, records::timeLimitText(m_match.secondsLeft())});
        setCountdownRunning(true);
    }
    setCardsEnabled(true);
    return takeEvents();
}

// Turning cards

BoardEvents BoardDirector::cardClicked(int place)
{
    if (!m_acceptsClicks || !isOnBoard(place))
        return {};
    for (const MatchEvent& event : heard(m_match.reveal(place))) {
        if (const auto* revealed = std::get_if<matchevent::CardRevealed>(&event)) {
            if (revealed->turnCard == 1)
                firstCardRevealed(place, revealed->face);
            else
                secondCardRevealed(place, revealed->face);
        }
    }
    return takeEvents();
}

void BoardDirector::firstCardRevealed(int place, const Face& face)
{
    report(FaceShown{place, 1});
    report(SoundsForced{});
    // A new card drops the speech still awaited for an earlier one, so that speechDone() will not
    // play it late.
    m_awaitedSpeech.reset();
    if (face.type == "S") {
        playCardSound(face);
    } else if (isSpoken(face) && speakCard(place, 1, face)) {
        return;
    } else {
        report(SoundPlayed{Sound::FirstCard});
        setLastSoundFile({});
    }
}

void BoardDirector::secondCardRevealed(int place, const Face& face)
{
    m_awaitedSpeech.reset();
    // m_speechPath gives no value while speech is still being made, and that also differs from
    // QString(). A pending speech therefore counts as sound and makes the turn wait; only an empty
    // path, for failed speech, does not.
    m_secondIsSound = face.type == "S" || (isSpoken(face) && m_speechPath(face.content) != QString());
    report(FaceShown{place, 2});
    // The clock stands still while the second card is heard, so listening costs no time;
    // evaluateTurn() starts it again.
    if (m_secondIsSound && m_match.isTimed())
        setCountdownRunning(false);
    report(SoundsForced{});
    if (face.type == "S") {
        playCardSound(face);
    } else if (m_secondIsSound) {
        speakCard(place, 2, face);
    } else {
        // A matching card stays silent here because pairMatched() plays a sound of its own.
        if (!deck().isPair(place, m_match.firstCard()))
            report(SoundPlayed{Sound::SecondCardNoPair});
        setLastSoundFile({});
    }
    report(ProbeHeld{Sound::Silent});
    nextStep(Step::Evaluate, 1);
    setCardsEnabled(false);
    // Lets stopPressed() cut the sound until evaluateTurn() sets this back to 0.
    CanStopSound = 1;
}

void BoardDirector::playCardSound(const Face& face)
{
    const QString path = m_soundPath(face.content);
    if (path.isEmpty()) {
        // A sound that is not in the gameset folder is silence, like any unplayable sound.
        report(SoundStopped{});
    } else {
        report(FilePlayed{path});
    }
    setLastSoundFile(path);
}

bool BoardDirector::isSpoken(const Face& face) const
{
    return m_speechPath && face.type == "T";
}

// Acts on the three answers of m_speechPath. No value means the speech is not ready: the card is
// remembered and speechDone() finishes the work. An empty path returns false, so the caller falls
// back to the plain tone. Any other path is played at once. True means the card's sound is taken
// care of.
bool BoardDirector::speakCard(int place, int turnCard, const Face& face)
{
    const std::optional<QString> path = m_speechPath(face.content);
    if (!path) {
        // The first card's tone sounds while its speech is rendered, as a text card's would.
        if (turnCard == 1) {
            report(SoundPlayed{Sound::FirstCard});
            setLastSoundFile({});
        }
        m_awaitedSpeech = AwaitedSpeech{face.content, place, turnCard};
        return true;
    }
    if (path->isEmpty())
        return false;
    report(FilePlayed{*path});
    setLastSoundFile(*path);
    return true;
}

BoardEvents BoardDirector::speechDone(const QByteArray& content)
{
    // Speech that is no longer awaited, say for a card followed by another, changes nothing.
    if (!m_awaitedSpeech || m_awaitedSpeech->content != content)
        return {};
    const AwaitedSpeech awaited = *std::exchange(m_awaitedSpeech, std::nullopt);
    const std::optional<QString> path = m_speechPath(content);
    // A card that was turned back or taken off in the meantime stays silent.
    if (!path || !isFaceUp(awaited.place))
        return takeEvents();
    if (!path->isEmpty()) {
        report(SoundsForced{});
        report(FilePlayed{*path});
        setLastSoundFile(*path);
        if (awaited.turnCard == 2)
            report(ProbeHeld{Sound::Silent});
    } else if (awaited.turnCard == 2) {
        // Its speech failed: the second card sounds and waits as a text card does.
        m_secondIsSound = false;
        // With m_secondIsSound now false, evaluateTurn() no longer waits, and a miss keeps the
        // cards up for 800 ms instead of 1.
        if (!deck().isPair(awaited.place, m_match.firstCard()))
            report(SoundPlayed{Sound::SecondCardNoPair});
        setLastSoundFile({});
    }
    return takeEvents();
}

bool BoardDirector::awaitsSecondCardsSpeech() const
{
    return m_awaitedSpeech && m_awaitedSpeech->turnCard == 2;
}

void BoardDirector::setLastSoundFile(const QString& path)
{
    const bool wasShown = !LastSoundFile.isEmpty();
    LastSoundFile = path;
    // Reported only when the path changes between empty and filled; replacing one file by another
    // leaves the repeat control as it is.
    if (wasShown != !path.isEmpty())
        report(RepeatShown{!path.isEmpty()});
}

void BoardDirector::setCardsEnabled(bool on)
{
    m_acceptsClicks = on;
    report(CardsEnabled{on});
    if (on)
        openToClicks();
}

// The player of a turn that began is told as soon as its cards take clicks.
void BoardDirector::openToClicks()
{
    m_acceptsClicks = true;
    if (m_turnToOpen)
        m_openedTurn = std::exchange(m_turnToOpen, std::nullopt);
}

void BoardDirector::setCountdownRunning(bool on)
{
    // A running countdown keeps its phase: starting it again must not restart the second.
    if (m_countdownRunning == on)
        return;
    m_countdownRunning = on;
    report(CountdownRunning{on});
}

void BoardDirector::nextStep(Step step, int delayMs)
{
    // Only one step can be pending, so a new one replaces the old.
    TimerFunction = step;
    report(StepScheduled{step, delayMs});
}

// The steps of a turn

BoardEvents BoardDirector::gameTimerTick(bool secondSoundOver)
{
    // TimerFunction keeps its value while a step runs. A step that schedules nothing, as
    // evaluateTurn() does while it waits, is therefore run again on the next tick; steps that end
    // the chain report StepsStopped.
    switch (TimerFunction) {
    case Step::Evaluate:
        evaluateTurn(secondSoundOver);
        break;
    case Step::TakePairOff:
        takePairOff();
        break;
    case Step::AfterMatch:
        afterMatch();
        break;
    case Step::TurnBack:
        turnBack();
        break;
    case Step::AfterMiss:
        afterMiss();
        break;
    case Step::LayOutAgain:
        layOutAgain();
        break;
    case Step::NextTurn:
        openNextTurn();
        break;
    case Step::GameOver:
        // The number of seats is tested first: a timed game with several players still ends on the
        // ranking.
        endGame(m_match.seatCount() > 1 ? ResultsScreen::Stats
                : m_match.isTimed()     ? ResultsScreen::Timed
                                        : ResultsScreen::OneStat);
        break;
    case Step::TimeUp:
        endGame(ResultsScreen::Timed);
        break;
    case Step::None:
        report(StepsStopped{});
        break;
    }
    return takeEvents();
}

void BoardDirector::evaluateTurn(bool secondSoundOver)
{
    // While the second card's sound plays the turn waits; a probe that cannot play at all must
    // not hold it once the sound is over.
    if (m_secondIsSound && (!secondSoundOver || awaitsSecondCardsSpeech()))
        return;
    CanStopSound = 0;
    report(SoundsForced{});
    // Resumes the clock halted for the second card's sound; if it never stopped, the call does
    // nothing.
    if (m_match.isTimed())
        setCountdownRunning(true);
    for (const MatchEvent& event : heard(m_match.resolveTurn())) {
        if (const auto* matched = std::get_if<matchevent::PairMatched>(&event))
            pairMatched(*matched);
        else if (const auto* missed = std::get_if<matchevent::PairMissed>(&event))
            pairMissed(*missed);
    }
}

void BoardDirector::pairMatched(const matchevent::PairMatched& matched)
{
    // A lone player who found every pair stops the clock at once.
    if (m_match.isOver() && m_match.seatCount() == 1)
        setCountdownRunning(false);
    report(SoundPlayed{sound::matchInRow(matched.streak)});
    nextStep(Step::TakePairOff, 600);
}

void BoardDirector::pairMissed(const matchevent::PairMissed& missed)
{
    // A second card with sound has already held the turn while it played; a silent one needs 800
    // ms to be seen.
    nextStep(Step::TurnBack, m_secondIsSound ? 1 : 800);
    setCardsEnabled(false);
}

void BoardDirector::takePairOff()
{
    // The two places are read before endTurn() closes the turn they belong to. turnBack() keeps
    // the same order.
    report(PairTakenOff{m_match.firstCard(), m_match.secondCard()});
    m_match.endTurn();
    report(LabelSet{BoardLabel::Matches, QString::number(m_match.seat(m_shownSeat).matches)});
    report(SoundPlayed{Sound::PairLeaves});
    if (m_match.isOver())
        nextStep(Step::GameOver, 600);
    else
        nextStep(Step::AfterMatch, m_match.isReshuffleDue() ? 900 : 100);
}

void BoardDirector::afterMatch()
{
    // No ChangePlayer() here: without a reshuffle, this path relies on the matching player keeping
    // the turn.
    if (!startNextTurn())
        nextStep(Step::NextTurn, 1);
}

void BoardDirector::turnBack()
{
    report(PairTurnedBack{m_match.firstCard(), m_match.secondCard()});
    m_match.endTurn();
    report(SoundPlayed{Sound::Miss});
    nextStep(Step::AfterMiss, m_match.seatCount() > 1 ? 300 : 20);
}

void BoardDirector::afterMiss()
{
    // With a reshuffle, layOutAgain() changes the player later, so nothing more may be scheduled
    // here.
    if (startNextTurn())
        return;
    // A lone player's seat never differs, so the turn label and its sound are not repeated after
    // each miss.
    if (m_nextSeat != m_shownSeat) {
        ChangePlayer(m_nextSeat);
        nextStep(Step::NextTurn, 600);
    } else {
        nextStep(Step::NextTurn, 1);
    }
}

// Starts the next turn in the match and notes its seat. True means a reshuffle began and has
// scheduled its own step; on false the caller must schedule one, or the turn would not open.
bool BoardDirector::startNextTurn()
{
    const matchevent::Reshuffled* reshuffled = nullptr;
    // Held in a variable because `reshuffled` points into this list until the cards are gathered.
    const MatchEvents events = heard(m_match.nextTurn());
    for (const MatchEvent& event : events) {
        if (const auto* started = std::get_if<matchevent::TurnStarted>(&event)) {
            m_nextSeat = started->seat;
            m_turnToOpen = started->seat;
        } else {
            reshuffled = std::get_if<matchevent::Reshuffled>(&event);
        }
    }
    if (!reshuffled)
        return false;
    // The turn passes once the cards are laid out again.
    ChangePlayerAfterShuffle = m_nextSeat != m_shownSeat;
    ReShuffleCards(*reshuffled);
    return true;
}

void BoardDirector::ReShuffleCards(const matchevent::Reshuffled& reshuffled)
{
    m_cardsAway = true;
    // The new places wait here until layOutAgain() hands them over.
    m_laidOutAt = reshuffled.to;
    report(CardsGathered{reshuffled.from});
    nextStep(Step::LayOutAgain, ChangePlayerAfterShuffle ? 1300 : 800);
    report(SoundPlayed{Sound::Reshuffle});
}

void BoardDirector::layOutAgain()
{
    m_cardsAway = false;
    report(CardsLaidOut{std::exchange(m_laidOutAt, {})});
    // Clicks count from now on, ahead of the CardsEnabled report that openNextTurn() makes.
    openToClicks();
    if (ChangePlayerAfterShuffle) {
        ChangePlayerAfterShuffle = false;
        ChangePlayer(m_nextSeat);
        nextStep(Step::NextTurn, 600);
    } else {
        nextStep(Step::NextTurn, 1);
    }
}

void BoardDirector::openNextTurn()
{
    setCardsEnabled(true);
    report(StepsStopped{});
}

void BoardDirector::endGame(ResultsScreen screen)
{
    GameInProgress = false;
    report(StepsStopped{});
    report(GameEnded{screen});
}

// Players, countdown and keys

void BoardDirector::ChangePlayer(int seat)
{
    // Records whose matches the label shows. takePairOff() reads it for the new count, and the
    // steps compare it with m_nextSeat to see whether the player changes.
    m_shownSeat = seat;
    const QString turn = m_match.isTimed() ? game::texts::HurryCaption : game::texts::GoCaption;
    report(LabelSet{BoardLabel::Turn, turn.arg(m_match.seat(seat).name)});
    report(LabelSet{BoardLabel::Matches, QString::number(m_match.seat(seat).matches)});
    report(SoundPlayed{Sound::TurnPasses});
}

BoardEvents BoardDirector::countdownTick()
{
    for (const MatchEvent& event : heard(m_match.tickSecond())) {
        if (const auto* left = std::get_if<matchevent::SecondsLeft>(&event)) {
            report(LabelSet{BoardLabel::TimeLeft, records::timeLimitText(left->seconds)});
            if (left->warning)
                report(WarningPlayed{Sound::Warning});
        } else if (std::holds_alternative<matchevent::MatchOver>(event)) {
            setCountdownRunning(false);
            report(SoundPlayed{Sound::TimeUp});
            setCardsEnabled(false);
            // Replaces any step of a turn still under way, so that turn is not carried on; the
            // results follow after 1600 ms.
            nextStep(Step::TimeUp, 1600);
        }
    }
    return takeEvents();
}

BoardEvents BoardDirector::stopPressed()
{
    if (CanStopSound > 0) {
        // Without this, evaluateTurn() would go on waiting for the second card's speech after the
        // player asked for silence.
        m_awaitedSpeech.reset();
        report(SoundsForced{});
    }
    return takeEvents();
}

BoardEvents BoardDirector::repeatPressed()
{
    if (!LastSoundFile.isEmpty())
        report(FilePlayed{LastSoundFile});
    return takeEvents();
}

int BoardDirector::partnerOnBoard(int place) const
{
    // Places count from 1, so 0 can stand for no partner.
    return isOnBoard(place) ? deck().partnerOf(place) : 0;
}
