// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/boardevent.h"
#include "game/session/gamesetup.h"
#include "game/session/match.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

// The board's director: it feeds the inputs of the window (a click, a tick of a timer, a key)
// to the match and turns what happened into what the window has to show, play and time, in
// order: labels, faces, sounds, and the steps of a turn with their delays. It never reads
// anything back from the window.
class BoardDirector
{
public:
    // The full path of a gameset's sound file named `content`; empty when it is not there.
    using SoundPath = std::function<QString(const QByteArray& content)>;

    // 10 and 15 pairs stand; any other count plays the large board of 21.
    static int supportedPairCount(int pairCount);

    // The game of `setup` (21 pairs for a pair count other than 10 or 15), its random sequence
    // starting from the setup's seed.
    BoardDirector(const GameSetup& setup, SoundPath soundPath);

    // The rendered speech of a text card's `content`: its WAV file; empty when it cannot be
    // spoken; nothing while it is being rendered.
    using SpeechPath = std::function<std::optional<QString>(const QByteArray& content)>;
    // From now on text cards are spoken as sound cards play.
    void readTextCardsAloud(SpeechPath speechPath) { m_speechPath = std::move(speechPath); }
    // The rendering of `content` is done: the card that waits for it is spoken if its turn has
    // not moved on.
    BoardEvents speechDone(const QByteArray& content);

    // Loading: a fresh game, the deck dealt from the gameset's items (the game is in progress
    // from then on), the card back chosen among the program folder's "blank*.*" entries, the
    // order of the opening deal.
    void reset();
    bool dealFrom(const QList<records::Item>& items, const QList<int>& chosenPairs = {});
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

    // The seat whose turn has just opened to clicks, once: its player is told then.
    std::optional<int> takeOpenedTurn() { return std::exchange(m_openedTurn, std::nullopt); }
    // What happened in the match since the last call, for the players at the table.
    MatchEvents takeMatchEvents() { return std::exchange(m_heard, {}); }
    int currentSeat() const { return m_match.currentSeat(); }
    const MatchView& view() const { return m_match.view(); }

    int pairCount() const { return m_match.pairCount(); }
    int cardCount() const { return m_match.cardCount(); }
    // Every card's face: for the window, never for a player.
    const Deck& deck() const { return m_match.deck(); }
    bool isOnBoard(int place) const { return !m_cardsAway && m_match.isOnTable(place); }
    // The other card of the pair of `place` while both are on the board; 0 otherwise.
    int partnerOnBoard(int place) const;
    Step timerFunction() const { return TimerFunction; }
    int firstCard() const { return m_match.firstCard(); }
    // The card shows its face: one of the turn's two cards until they turn back or leave.
    bool isFaceUp(int place) const { return m_match.isFaceUp(place); }
    bool isGameInProgress() const { return GameInProgress; }
    const QString& cardBackFile() const { return CardBackFile; }
    bool isCustomCardBack() const { return !CardBackFile.isEmpty(); }
    // The seat whose turn the labels show: the one that had the last turn, once the game is over.
    int shownSeat() const { return m_shownSeat; }
    const Seat& seat(int number) const { return m_match.seat(number); }
    int missCount(int place) const { return m_match.missCount(place); }
    const Match& match() const { return m_match; }

private:
    void report(BoardEvent event) { m_events.push_back(std::move(event)); }
    // Keeps what the match said for the players and hands it on to the director's own steps.
    MatchEvents heard(MatchEvents events);
    BoardEvents takeEvents();

    void firstCardRevealed(int place, const Face& face);
    void secondCardRevealed(int place, const Face& face);
    void playCardSound(const Face& face);
    bool isSpoken(const Face& face) const;
    // Speaks a text card: false when its speech failed, so it is a silent text card.
    bool speakCard(int place, int turnCard, const Face& face);
    bool awaitsSecondCardsSpeech() const;
    void setLastSoundFile(const QString& path);
    void setCardsEnabled(bool on);
    void openToClicks();
    void setCountdownRunning(bool on);
    void nextStep(Step step, int delayMs);

    void evaluateTurn(bool secondSoundOver);
    void pairMatched(const matchevent::PairMatched& matched);
    void pairMissed(const matchevent::PairMissed& missed);
    void takePairOff();
    void afterMatch();
    void turnBack();
    void afterMiss();
    // The match's next turn: whether it began with a reshuffle, and whose turn it is.
    bool startNextTurn();
    void layOutAgain();
    void openNextTurn();
    void endGame(ResultsScreen screen);
    void ChangePlayer(int seat);
    void ReShuffleCards(const matchevent::Reshuffled& reshuffled);

    GameSetup m_setup;
    Match m_match;
    SoundPath m_soundPath;
    SpeechPath m_speechPath;
    // A turned text card whose speech is still being rendered.
    struct AwaitedSpeech {
        QByteArray content;
        int place = 0;
        int turnCard = 0;
    };
    std::optional<AwaitedSpeech> m_awaitedSpeech;
    BoardEvents m_events;
    MatchEvents m_heard;

    QString CardBackFile;
    Step TimerFunction = Step::None;
    int CanStopSound = 0;
    bool GameInProgress = false;
    bool ChangePlayerAfterShuffle = false;
    QString LastSoundFile;
    bool m_secondIsSound = false;
    int m_shownSeat = 0;      // the seat whose turn the labels show
    int m_nextSeat = 0;       // the match's next turn, shown once the cards are back
    QList<int> m_laidOutAt;   // where a reshuffle lays the gathered cards
    bool m_cardsAway = false; // gathered by a reshuffle, not yet laid out
    std::optional<int> m_turnToOpen;
    std::optional<int> m_openedTurn;
    bool m_acceptsClicks = false;
    bool m_countdownRunning = false;
};
