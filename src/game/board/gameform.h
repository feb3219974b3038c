#pragma once

#include "game/board/boardlayout.h"
#include "game/board/boardrandom.h"
#include "game/board/deck.h"
#include "game/board/imagelist.h"
#include "sound/owave.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <memory>

struct GameContext;
class BoardText;
class ImageControl;
class QAction;
class QMenu;

namespace platform
{
class Timer;
}

// The game board: deals the deck, runs the turns of up to four players, the countdown of a
// timed game and the reshuffles, and hands over to a results screen at the end.
class GameForm : public QMainWindow
{
    Q_OBJECT

public:
    // The steps of a turn that GameTimer performs (TimerFunction).
    enum Step {
        NoStep = 0,
        TurnBack = 1,
        TakePairOff = 2,
        AfterMiss = 3,
        Evaluate = 4,
        AfterMatch = 5,
        GameOver = 6,
        LayOutAgain = 7,
        TimeUp = 8,
        NextTurn = 99,
    };

    explicit GameForm(GameContext& context, QWidget* parent = nullptr);
    // A board whose random sequence starts from `seed`, so that a game can be replayed.
    GameForm(GameContext& context, std::uint32_t seed, QWidget* parent = nullptr);
    ~GameForm() override;

    // Builds the deck and the layout and starts the deal; false when the board must not be
    // shown (the gameset could not be used).
    bool load();

    void ChangePlayer();
    void ReShuffleCards();

    // What the board shows, for tests and tools.
    const Deck& deck() const { return m_deck; }
    int timerFunction() const { return TimerFunction; }
    int firstCard() const { return FirstCard; }
    // The steps of a turn are under way (GameTimer runs).
    bool isTurnRunning() const;
    const QPixmap& cardCover() const { return CardCover; }
    // The other card of the pair of `place` while both are on the board; 0 otherwise.
    int partnerOnBoard(int place) const;
    ImageControl* cardControl(int index) const { return card.at(index); }
    BoardText* cardText(int index) const { return txtCard.at(index); }
    const QPixmap& soundFrame(int number) { return ImageList1.image(number); }
    const QPixmap& textCardFace() { return BackgroundPics.image(5); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMenus();
    void createTimers();
    void arrangeBoard();
    void resetDeckState();
    bool buildDeck();
    void chooseCardBack();
    void renewCardCover();

    void timer1Tick();
    void dealCards();
    void openGame();

    void cardClicked(int index);
    void firstCardClicked(int index);
    void secondCardClicked(int index);
    void showFace(int index, int soundCardEntry);
    void playCardSound(int index);
    QPixmap pictureFace(int index);

    void gameTimerTick();
    void nextStep(Step step, int intervalMs);
    void evaluateTurn();
    void takePairOff();
    void afterMatch();
    void turnBack();
    void afterMiss();
    void layOutAgain();
    void openNextTurn();
    void endGame();
    void endTimedGame();
    bool reshuffleDue() const;

    void timeDisplayTick();
    void startCountdown();
    void soundAnimTick();
    void stopSoundAnimation();

    void exitClicked();
    void stopClicked();
    void repeatClicked();

    void play(const QString& path);
    void playSystemSound(const QString& name);
    QString gamesetPath(const QByteArray& name) const;
    void setCardsEnabled(bool enabled);
    bool isOnBoard(int index) const;
    bool isSoundCard(int index) const;
    int cardCount() const { return 2 * m_pairCount; }

    GameContext& m_context;
    BoardRandom m_random;
    int m_pairCount;
    BoardLayout m_layout;
    bool m_closed = false;
    bool m_shown = false;

    QWidget* m_board = nullptr;
    std::array<ImageControl*, 43> card{};
    std::array<BoardText*, 43> txtCard{};
    BoardText* Label1 = nullptr;
    BoardText* Label2 = nullptr;
    BoardText* Label3 = nullptr;
    BoardText* Label4 = nullptr;
    BoardText* labTimeDisplay = nullptr;
    BoardText* labReShuffle = nullptr;
    ImageControl* imgStop = nullptr;
    ImageControl* imgRepeat = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuHowTo = nullptr;
    QAction* mnuAbout = nullptr;
    std::unique_ptr<platform::Timer> Timer1;
    std::unique_ptr<platform::Timer> GameTimer;
    std::unique_ptr<platform::Timer> TimeDisplay;
    std::unique_ptr<platform::Timer> SoundAnimTimer;
    ImageList BackgroundPics;
    ImageList ImageList1;
    sound::OWave OmegaWave1;

    Deck m_deck;
    QPixmap CardCover;
    QString CardBackFile;
    QPixmap m_missingPicture;
    std::array<QString, 6> MatchSounds;
    std::array<int, 13> SoundFrameOrder{};
    int FirstCard = 0;
    int SecondCard = 0;
    int TimerFunction = NoStep;
    int IntroTimerFunction = 0;
    int TriesSinceShuffle = 0;
    int MatchStreak = 1;
    int CanStopSound = 0;
    int SoundFrame = 1;
    std::array<int, 3> SoundCards{};
    bool GameInProgress = false;
    bool ChangePlayerAfterShuffle = false;
    QString LastSoundFile;
    QList<Card> m_gathered; // the cards a reshuffle took off, in order
};
