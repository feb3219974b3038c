/*
 * Plays a pair-finding card game as a chain of timed steps. Clicks, timer ticks and keys change
 * the deck, the scores in GameState and the turn's counters, queue events in m_events and hand
 * them out through takeEvents(). TimerFunction holds the one pending step: a second card schedules
 * Evaluate, a match goes on through TakePairOff and AfterMatch, a miss through TurnBack and
 * AfterMiss, and unless the game ends both reach NextTurn, by way of LayOutAgain when a reshuffle
 * is due. reset() must run before play because it fills MatchSounds.
 */
#include "game/board/boardrules.h"

#include "game/board/dealorders.h"
#include "game/gamestate.h"
#include "game/gametexts.h"

#include <algorithm>

using namespace board;

namespace
{

// Falls back to 21 as BoardLayout::forPairCount does, so deck and board agree on the places: a
// count of 12 gives 21 pairs, 42 cards.
int supportedPairCount(int pairCount)
{
    return pairCount == 10 || pairCount == 15 ? pairCount : 21;
}

constexpr int ReshuffleTurns = 10;
constexpr int LongestStreak = 5;

} // namespace

BoardRules::BoardRules(GameState& state, std::uint32_t seed, SoundPath soundPath)
    : m_state(state), m_random(seed), m_soundPath(std::move(soundPath)),
      m_deck(supportedPairCount(state.PairCount))
{
}

void BoardRules::reset()
{
    TriesSinceShuffle = 0;
    FirstCard = SecondCard = 0;
    TimerFunction = Step::None;
    ChangePlayerAfterShuffle = false;
    LastSoundFile.clear();
    for (int place = 1; place <= cardCount(); ++place)
        m_state.CardMissCounts[place] = 0;
    // Indexed by MatchStreak, which runs from 1 to 5; the empty entry 0 only fills the slot below
    // the first streak.
    MatchSounds = {QString(),
                   QStringLiteral("_match1a.wav"),
                   QStringLiteral("_match1b.wav"),
                   QStringLiteral("_match1c.wav"),
                   QStringLiteral("_match1d.wav"),
                   QStringLiteral("_match1e.wav")};
}

bool BoardRules::dealFrom(const QList<records::Item>& items)
{
    // Dealing, the card back, the deal order and reshuffles share m_random, so a seed repeats a
    // game only if these calls keep their order.
    GameInProgress = m_deck.dealFrom(items, m_random);
    return GameInProgress;
}

void BoardRules::chooseCardBack(const QStringList& entries)
{
    CardBackFile = ::chooseCardBack(entries, m_random);
    m_state.CustomCardBack = !CardBackFile.isEmpty();
}

QList<int> BoardRules::dealOrder()
{
    return dealorders::order(pairCount(), m_random.uniform(1, dealorders::OrderCount));
}

int BoardRules::dealPauseMs() const
{
    return dealorders::pauseMs(pairCount());
}

BoardEvents BoardRules::takeEvents()
{
    return std::exchange(m_events, {});
}

// The end of the deal

BoardEvents BoardRules::openGame()
{
    const char* category =
        m_state.TimedGame ? game::texts::TimedCategoryCaption : game::texts::CategoryCaption;
    report(LabelSet{BoardLabel::Category, category + m_state.CategoryName});
    report(LabelSet{BoardLabel::MatchesTitle, game::texts::MatchesCaption});
    changePlayer();
    if (m_state.TimedGame) {
        m_countdown = Countdown(m_state.TimeDisplayText);
        report(LabelSet{BoardLabel::TimeLeft, m_countdown.text()});
        setCountdownRunning(true);
    }
    setCardsEnabled(true);
    return takeEvents();
}

// Turning cards

BoardEvents BoardRules::cardClicked(int place)
{
    if (!m_acceptsClicks || place < 1 || place > cardCount() || !isOnBoard(place))
        return {};
    if (FirstCard == 0)
        firstCardClicked(place);
    else
        secondCardClicked(place);
    return takeEvents();
}

void BoardRules::firstCardClicked(int place)
{
    report(FaceShown{place, 1});
    report(SoundsForced{});
    if (isSoundCard(place)) {
        playCardSound(place);
    } else {
        report(SoundPlayed{QStringLiteral("_swipe1.wav")});
        setLastSoundFile({});
    }
    FirstCard = place;
}

void BoardRules::secondCardClicked(int place)
{
    if (place == FirstCard)
        return;
    SecondCard = place;
    ++TriesSinceShuffle;
    report(FaceShown{place, 2});
    // Listening costs no time in a timed game: the countdown stands still until evaluateTurn()
    // starts it again.
    if (isSoundCard(place) && m_state.TimedGame)
        setCountdownRunning(false);
    report(SoundsForced{});
    if (isSoundCard(place)) {
        playCardSound(place);
    } else {
        if (!m_deck.isPair(place, FirstCard))
            report(SoundPlayed{QStringLiteral("_swipe2.wav")});
        setLastSoundFile({});
    }
    // The card's sound has started by now, so the probe waits behind it without cutting it. Once
    // the probe gets to play, the sound is over and the evaluation can go on.
    report(ProbeHeld{QStringLiteral("_silent.wav")});
    nextStep(Step::Evaluate, 1);
    setCardsEnabled(false);
    CanStopSound = 1;
}

void BoardRules::playCardSound(int place)
{
    const QString path = m_soundPath(m_deck.card(place).content);
    if (path.isEmpty()) {
        // A sound that is not in the gameset folder is silence, like any unplayable sound.
        report(SoundStopped{});
    } else {
        report(FilePlayed{path});
    }
    setLastSoundFile(path);
}

void BoardRules::setLastSoundFile(const QString& path)
{
    // The old state is read before the path is replaced, so only a change is reported: one
    // playable sound card after another reports nothing.
    const bool wasShown = !LastSoundFile.isEmpty();
    LastSoundFile = path;
    if (wasShown != !path.isEmpty())
        report(RepeatShown{!path.isEmpty()});
}

void BoardRules::setCardsEnabled(bool on)
{
    m_acceptsClicks = on;
    report(CardsEnabled{on});
}

void BoardRules::setCountdownRunning(bool on)
{
    // A running countdown keeps its phase: starting it again must not restart the second.
    if (m_countdownRunning == on)
        return;
    m_countdownRunning = on;
    report(CountdownRunning{on});
}

void BoardRules::nextStep(Step step, int delayMs)
{
    TimerFunction = step;
    report(StepScheduled{step, delayMs});
}

// The steps of a turn

BoardEvents BoardRules::gameTimerTick(bool secondSoundOver)
{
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
        // Several players get Stats even in a timed game; only running out of time takes them to
        // Timed.
        endGame(m_state.PlayerCount > 1 ? ResultsScreen::Stats
                : m_state.TimedGame     ? ResultsScreen::Timed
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

// Returning early leaves TimerFunction at Evaluate, so the next tick asks again.
void BoardRules::evaluateTurn(bool secondSoundOver)
{
    // While the second card's sound plays the turn waits; a probe that cannot play at all must
    // not hold it once the sound is over.
    if (isSoundCard(SecondCard) && !secondSoundOver)
        return;
    GameState& state = m_state;
    CanStopSound = 0;
    report(SoundsForced{});
    if (state.TimedGame)
        setCountdownRunning(true);

    if (m_deck.isPair(SecondCard, FirstCard)) {
        // A card matched without a miss gets 1, while one missed twice keeps its 2.
        for (const int place : {FirstCard, SecondCard}) {
            if (state.CardMissCounts[place] == 0)
                state.CardMissCounts[place] = 1;
        }
        ++state.PlayerMatches[state.CurrentPlayer];
        // A lone player's last pair stops the clock here, so time cannot run out during the steps
        // that lead to GameOver.
        if (state.PlayerMatches[1] == pairCount() && state.PlayerCount == 1)
            setCountdownRunning(false);
        // The sound is picked before the streak grows: three matches in a row play 1a, 1b and 1c,
        // and from the fifth on it stays at 1e.
        report(SoundPlayed{MatchSounds[MatchStreak]});
        if (MatchStreak < LongestStreak)
            ++MatchStreak;
        nextStep(Step::TakePairOff, 600);
    } else {
        ++state.CardMissCounts[FirstCard];
        ++state.CardMissCounts[SecondCard];
        MatchStreak = 1;
        // A text card stays open 800 ms to be read; a sound card was already open while the turn
        // waited for its sound.
        nextStep(Step::TurnBack, isSoundCard(SecondCard) ? 1 : 800);
        setCardsEnabled(false);
    }
}

void BoardRules::takePairOff()
{
    const GameState& state = m_state;
    report(PairTakenOff{FirstCard, SecondCard});
    m_deck.clear(SecondCard);
    m_deck.clear(FirstCard);
    report(
        LabelSet{BoardLabel::Matches, QString::number(state.PlayerMatches[state.CurrentPlayer])});
    report(SoundPlayed{QStringLiteral("_match2.wav")});
    FirstCard = SecondCard = 0;
    // The seats share the pairs, so their matches are added up: with 10 pairs, 6 and 4 end the
    // game. This comes before the reshuffle test, so the last pair does not start one.
    int found = 0;
    for (int player = 1; player <= GameState::MaxPlayers; ++player)
        found += state.PlayerMatches[player];
    if (found == pairCount())
        nextStep(Step::GameOver, 600);
    else
        nextStep(Step::AfterMatch, reshuffleDue() ? 900 : 100);
}

// The same player goes on after a match: changePlayer() is not called, so the streak survives too.
void BoardRules::afterMatch()
{
    if (reshuffleDue())
        reShuffleCards();
    else
        nextStep(Step::NextTurn, 1);
}

void BoardRules::turnBack()
{
    report(PairTurnedBack{FirstCard, SecondCard});
    report(SoundPlayed{QStringLiteral("_miss.wav")});
    FirstCard = SecondCard = 0;
    nextStep(Step::AfterMiss, m_state.PlayerCount > 1 ? 300 : 20);
}

void BoardRules::afterMiss()
{
    const bool severalPlayers = m_state.PlayerCount > 1;
    // With several players the change of player waits until the cards lie on the board again;
    // layOutAgain() then makes it and clears the flag.
    if (reshuffleDue()) {
        if (severalPlayers)
            ChangePlayerAfterShuffle = true;
        reShuffleCards();
        return;
    }
    if (severalPlayers) {
        changePlayer();
        nextStep(Step::NextTurn, 600);
    } else {
        nextStep(Step::NextTurn, 1);
    }
}

BoardEvents BoardRules::ReShuffleCards()
{
    reShuffleCards();
    return takeEvents();
}

void BoardRules::reShuffleCards()
{
    QList<int> places;
    for (int place = 1; place <= cardCount(); ++place) {
        if (isOnBoard(place))
            places.append(place);
    }
    // The places are listed first because gathering empties them; m_gathered keeps the cards until
    // layOutAgain() runs.
    m_gathered = m_deck.gather(places);
    report(CardsGathered{places});
    nextStep(Step::LayOutAgain, ChangePlayerAfterShuffle ? 1300 : 800);
    report(SoundPlayed{QStringLiteral("_reshuff.wav")});
}

void BoardRules::layOutAgain()
{
    // Every place is free now: the gathered cards spread over the places of found pairs too.
    report(CardsLaidOut{m_deck.spread(m_gathered, m_random)});
    m_gathered.clear();
    // CardsLaidOut already tells the window that the cards take clicks, so only the flag is set
    // here. A click may therefore come before NextTurn does.
    m_acceptsClicks = true;
    TriesSinceShuffle = 0;
    if (ChangePlayerAfterShuffle) {
        ChangePlayerAfterShuffle = false;
        changePlayer();
        nextStep(Step::NextTurn, 600);
    } else {
        nextStep(Step::NextTurn, 1);
    }
}

void BoardRules::openNextTurn()
{
    setCardsEnabled(true);
    report(StepsStopped{});
}

void BoardRules::endGame(ResultsScreen screen)
{
    GameInProgress = false;
    report(StepsStopped{});
    report(GameEnded{screen});
}

bool BoardRules::reshuffleDue() const
{
    // TriesSinceShuffle counts second cards, hit or miss, and is tested as each turn ends, so with
    // the shuffle on it meets 10 exactly before layOutAgain() clears it.
    return m_state.IntermittentShuffle && TriesSinceShuffle == ReshuffleTurns;
}

// Players, countdown and keys

BoardEvents BoardRules::ChangePlayer()
{
    changePlayer();
    return takeEvents();
}

void BoardRules::changePlayer()
{
    GameState& state = m_state;
    // A count of 0 plays as one player. With 3 players, seat 3 steps to 4 and wraps to 1.
    const int players = std::clamp<int>(state.PlayerCount, 1, GameState::MaxPlayers);
    ++state.CurrentPlayer;
    if (state.CurrentPlayer > players)
        state.CurrentPlayer = 1;
    report(LabelSet{BoardLabel::Turn,
                    (state.TimedGame ? game::texts::HurryCaption : game::texts::GoCaption) +
                        state.PlayerNames[state.CurrentPlayer]});
    report(
        LabelSet{BoardLabel::Matches, QString::number(state.PlayerMatches[state.CurrentPlayer])});
    report(SoundPlayed{QStringLiteral("_chng.wav")});
    MatchStreak = 1;
}

BoardEvents BoardRules::countdownTick()
{
    const Countdown::Tick tick = m_countdown.tick();
    report(LabelSet{BoardLabel::TimeLeft, m_countdown.text()});
    if (tick == Countdown::Tick::TimeUp) {
        setCountdownRunning(false);
        report(SoundPlayed{QStringLiteral("_time.wav")});
        setCardsEnabled(false);
        // This replaces a step that is still pending, since TimerFunction holds just one.
        nextStep(Step::TimeUp, 1600);
    } else if (tick == Countdown::Tick::Warning) {
        report(WarningPlayed{QStringLiteral("_warn1.wav")});
    }
    return takeEvents();
}

BoardEvents BoardRules::stopPressed()
{
    // CanStopSound is 1 from the second card until its evaluation. Forcing sounds lets the held
    // probe cut the card's sound, and the waiting turn goes on at a following tick.
    if (CanStopSound > 0)
        report(SoundsForced{});
    return takeEvents();
}

BoardEvents BoardRules::repeatPressed()
{
    if (!LastSoundFile.isEmpty())
        report(FilePlayed{LastSoundFile});
    return takeEvents();
}

int BoardRules::partnerOnBoard(int place) const
{
    return isOnBoard(place) ? m_deck.partnerOf(place) : 0;
}
