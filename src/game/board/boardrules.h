#pragma once

#include "game/board/boardevent.h"
#include "game/board/boardrandom.h"
#include "game/board/countdown.h"
#include "game/board/deck.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

struct GameState;

// The rules of one game on the board, without a window: the deck and which places are still on
// it, the turn and its steps, the players, the match streak, the reshuffle and the countdown.
// Every input (a click, a tick of a timer, a key) returns what the window has to show, play and
// time, in order; the rules never read anything back from the window. The scores go to
// GameState as the game goes on.
class BoardRules
{
public:
    // The full path of a gameset's sound file named `content`; empty when it is not there.
    using SoundPath = std::function<QString(const QByteArray& content)>;

    // A game of GameState's PairCount pairs (21 for any other count), its random sequence
    // starting from `seed`.
    BoardRules(GameState& state, std::uint32_t seed, SoundPath soundPath);

    // Loading: a fresh game, the deck dealt from the gameset's items (the game is in progress
    // from then on), the card back chosen among the program folder's "blank*.*" entries, the
    // order of the opening deal.
    void reset();
    bool dealFrom(const QList<records::Item>& items);
    void chooseCardBack(const QStringList& entries);
    QList<int> dealOrder();
    int dealPauseMs() const;

    // The end of the deal: titles, the first turn, the countdown, cards open.
    BoardEvents openGame();
    BoardEvents cardClicked(int place);
    // GameTimer's tick. `secondSoundOver`: the evaluation's probe played, or no sound plays.
    BoardEvents gameTimerTick(bool secondSoundOver = true);
    // TimeDisplay's tick: one second of the countdown.
    BoardEvents countdownTick();
    // SPACE, ESC or imgStop: cut the second card's sound short.
    BoardEvents stopPressed();
    // "R" or imgRepeat: replay the last sound card.
    BoardEvents repeatPressed();

    BoardEvents ChangePlayer();
    BoardEvents ReShuffleCards();

    int pairCount() const { return m_deck.pairCount(); }
    int cardCount() const { return m_deck.cardCount(); }
    const Deck& deck() const { return m_deck; }
    bool isOnBoard(int place) const { return !m_deck.card(place).isFree(); }
    // The other card of the pair of `place` while both are on the board; 0 otherwise.
    int partnerOnBoard(int place) const;
    Step timerFunction() const { return TimerFunction; }
    int firstCard() const { return FirstCard; }
    // The card shows its face: one of the turn's two cards until they turn back or leave.
    bool isFaceUp(int place) const
    {
        return place != 0 && (place == FirstCard || place == SecondCard);
    }
    bool isGameInProgress() const { return GameInProgress; }
    const QString& cardBackFile() const { return CardBackFile; }

private:
    void report(BoardEvent event) { m_events.push_back(std::move(event)); }
    BoardEvents takeEvents();

    bool isSoundCard(int place) const { return m_deck.card(place).type == "S"; }
    void firstCardClicked(int place);
    void secondCardClicked(int place);
    void playCardSound(int place);
    void setLastSoundFile(const QString& path);
    void setCardsEnabled(bool on);
    void setCountdownRunning(bool on);
    void nextStep(Step step, int delayMs);

    void evaluateTurn(bool secondSoundOver);
    void takePairOff();
    void afterMatch();
    void turnBack();
    void afterMiss();
    void layOutAgain();
    void openNextTurn();
    void endGame(ResultsScreen screen);
    bool reshuffleDue() const;
    void changePlayer();
    void reShuffleCards();

    GameState& m_state;
    BoardRandom m_random;
    SoundPath m_soundPath;
    Deck m_deck;
    Countdown m_countdown;
    BoardEvents m_events;

    QString CardBackFile;
    std::array<QString, 6> MatchSounds;
    int FirstCard = 0;
    int SecondCard = 0;
    Step TimerFunction = Step::None;
    int TriesSinceShuffle = 0;
    int MatchStreak = 1;
    int CanStopSound = 0;
    bool GameInProgress = false;
    bool ChangePlayerAfterShuffle = false;
    QString LastSoundFile;
    QList<Card> m_gathered; // the cards a reshuffle took off, in order
    bool m_acceptsClicks = false;
    bool m_countdownRunning = false;
};
