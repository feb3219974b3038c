// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board/boarddirector.h"
#include "game/board/boardlayout.h"
#include "game/board/imagelist.h"
#include "game/board/keyboardfocus.h"
#include "game/session/player.h"
#include "sound/owave.h"
#include "sound/speechrenderer.h"

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <optional>
#include <vector>

struct GameContext;
class BoardArea;
class FocusFrame;
class ImageControl;
class QAction;
class QMenu;

namespace platform
{
class Timer;
}

namespace widgets
{
class FitLabel;
}

// The game board's window: it makes the controls, forwards the ticks of its timers and the keys
// to the board's director, and applies what it reports (faces, labels, sounds, the next step of
// a turn). Each seat has its player: a click or Enter goes to the person whose turn it is, who
// turns the card through the turn's reveal. It shows the opening deal and the sound-card
// animation, and hands over to a results screen at the end.
class GameForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit GameForm(GameContext& context, QWidget* parent = nullptr);
    // A board whose random sequence starts from `seed`, so that a game can be replayed.
    GameForm(GameContext& context, std::uint32_t seed, QWidget* parent = nullptr);
    ~GameForm() override;

    // Builds the deck and the layout and starts the deal; false when the board must not be
    // shown (the gameset could not be used).
    bool load();

    // What the board shows, for tests and tools.
    const BoardDirector& director() const { return m_director; }
    // The renderer of the text cards' speech; null unless they are read aloud.
    sound::SpeechRenderer* speech() const { return m_speech.get(); }
    // The steps of a turn are under way (GameTimer runs).
    bool isTurnRunning() const;
    const QPixmap& cardCover() const { return CardCover; }
    ImageControl* cardControl(int index) const { return card.at(index); }
    widgets::FitLabel* cardText(int index) const { return txtCard.at(index); }
    const QPixmap& soundFrame(int number) { return ImageList1.image(number); }
    const QPixmap& textCardFace() { return BackgroundPics.image(5); }
    const KeyboardFocus& keyboardFocus() const { return m_focus; }
    // The keyboard's frame, where it is drawn; null while it is hidden.
    const QWidget* focusFrame() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMenus();
    void createTimers();
    void arrangeBoard();
    bool buildDeck();
    // With text cards read aloud: every text card of the deal rendered in the background.
    void startSpeech();
    std::optional<QString> speechPath(const QByteArray& content) const;
    void chooseCardBack();
    void renewCardCover();

    void timer1Tick();
    void dealCards();
    void gameTimerTick();
    bool secondSoundOver();
    void soundAnimTick();
    void stopSoundAnimation();
    void exitClicked();
    void newGameClicked();
    void cardClicked(int index);
    // The seat's player turns the card at `place`, as a click would.
    bool reveal(int seat, int place);
    void createPlayers(std::uint32_t seed);
    void tellPlayers();
    void setPlayersWaiting(bool waiting);
    void tellTurnStarted();
    bool arrowPressed(int key);

    // After the director's events: the frame and the cards' names follow the board.
    void showBoardState();
    void showFocusFrame();
    void nameCards();
    // Screen readers speak `text` at once, as a status message.
    void announce(const QString& text);
    void announceMatch();
    void announceMiss();
    KeyboardFocus::OnBoard onBoard() const;

    // What the director reports, applied in order.
    void apply(const BoardEvents& events);
    void apply(const board::FaceShown& event);
    void apply(const board::PairTakenOff& event);
    void apply(const board::PairTurnedBack& event);
    void apply(const board::CardsGathered& event);
    void apply(const board::CardsLaidOut& event);
    void apply(const board::CardsEnabled& event);
    void apply(const board::LabelSet& event);
    void apply(const board::SoundPlayed& event);
    void apply(const board::FilePlayed& event);
    void apply(const board::WarningPlayed& event);
    void apply(const board::SoundsForced& event);
    void apply(const board::ProbeHeld& event);
    void apply(const board::SoundStopped& event);
    void apply(const board::RepeatShown& event);
    void apply(const board::StepScheduled& event);
    void apply(const board::StepsStopped& event);
    void apply(const board::CountdownRunning& event);
    void apply(const board::GameEnded& event);

    void showTextFace(int index);
    QPixmap pictureFace(int index);
    void startSoundAnimation(int index, int turnCard);
    void play(const QString& path);
    QString gamesetPath(const QByteArray& name) const;
    widgets::FitLabel* labelControl(BoardLabel label) const;

    GameContext& m_context;
    BoardDirector m_director;
    std::vector<std::unique_ptr<Player>> m_players; // one per seat, seat 1 first
    BoardLayout m_layout;
    KeyboardFocus m_focus;
    bool m_closed = false;
    bool m_shown = false;
    bool m_handedOver = false; // a new launcher took over; its sounds are not cut
    bool m_missToAnnounce = false; // said with the player whose turn follows
    std::array<QString, 43> m_cardNames; // as screen readers last heard them

    BoardArea* m_board = nullptr;
    FocusFrame* m_focusFrame = nullptr;
    QWidget* m_status = nullptr; // draws nothing; screen readers speak its name
    std::array<ImageControl*, 43> card{};
    std::array<widgets::FitLabel*, 43> txtCard{};
    widgets::FitLabel* Label1 = nullptr;
    widgets::FitLabel* Label2 = nullptr;
    widgets::FitLabel* Label3 = nullptr;
    widgets::FitLabel* Label4 = nullptr;
    widgets::FitLabel* labTimeDisplay = nullptr;
    widgets::FitLabel* labReShuffle = nullptr;
    ImageControl* imgStop = nullptr;
    ImageControl* imgRepeat = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuNewGame = nullptr;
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

    QPixmap CardCover;
    QPixmap m_missingPicture;
    std::array<int, 13> SoundFrameOrder{0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2};
    int IntroTimerFunction = 0;
    int SoundFrame = 1;
    std::array<int, 3> SoundCards{};

    // Text cards read aloud: the deal's texts by card content, the folder of their speech and
    // its renderer, last so that its worker ends first.
    QString m_voice;
    QHash<QByteArray, QString> m_spokenTexts;
    std::unique_ptr<QTemporaryDir> m_speechFolder;
    std::unique_ptr<sound::SpeechRenderer> m_speech;
};
