// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board/boardlayout.h"
#include "game/board/imagelist.h"
#include "game/board/keyboardfocus.h"
#include "game/session/gamesession.h"
#include "game/board/boardsound.h"
#include "game/board/textcardspeech.h"
#include "platform/twips.h"
#include "widgets/cardfaces.h"

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <optional>
#include <vector>

struct GameContext;
class BoardAnnouncer;
class BoardArea;
class SoundCardAnimation;
class FocusFrame;
class ImageControl;
class WindowsOverBoard;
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

// The game board's window, a view of the game session: it makes the controls, hands clicks and
// keys to the session and shows and plays what the session presents (the deal, faces, labels,
// sounds). It runs the sound-card animation, holds the game while a question or another window
// of the game stands over it, and hands over to a results screen at the end.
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

    // What the board shows, for tests and tools; there once the board is loaded.
    const BoardDirector& director() const { return m_session->director(); }
    GameSession& session() const { return *m_session; }
    // The renderer of the text cards' speech; null unless they are read aloud.
    sound::SpeechRenderer* speech() const { return m_speech.renderer(); }
    // The steps of a turn are under way (GameTimer runs).
    bool isTurnRunning() const;
    const QPixmap& cardCover() const { return CardCover; }
    ImageControl* cardControl(int index) const { return card.at(index); }
    widgets::FitLabel* cardText(int index) const { return txtCard.at(index); }
    widgets::CardFaces& pictureFaces() { return m_pictureFaces; }
    const QPixmap& soundFrame(int number) { return ImageList1.image(number); }
    const QPixmap& textCardFace() { return BackgroundPics.image(5); }
    const KeyboardFocus& keyboardFocus() const { return m_focus; }
    // Whether a screen reader is in use, when the accessibility bridge cannot tell.
    void setScreenReaderInUse(bool inUse) { m_screenReader = inUse; }
    // The keyboard's frame, where it is drawn; null while it is hidden.
    const QWidget* focusFrame() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMenus();
    void arrangeBoard();
    void createSession(const GameSetup& setup);
    void createSoundAnimation();
    void createAnnouncer();
    // With text cards read aloud: every text card of the deal rendered in the background.
    void preparePictureFaces();
    void startSpeech();
    void chooseCardBack();
    void renewCardCover();

    void exitClicked();
    void newGameClicked();
    // Asks a question while the game holds.
    bool askYesNo(const QString& question);
    // The game holds while another window of the game is open over the board.
    void watchWindowsOverBoard();
    bool arrowPressed(int key);
    // The seats' matches, the turn shown and the cards' misses, as the results screens read
    // them.
    void keepScores();

    // After the director's events: the frame and the cards' names follow the board.
    void showBoardState();
    void showFocusFrame();
    KeyboardFocus::OnBoard onBoard() const;

    // What the session presents, applied in order.
    void apply(const board::CardDealt& event);
    void apply(const board::GameOpened& event);
    void apply(const board::FaceShown& event);
    void apply(const board::PairTakenOff& event);
    void apply(const board::PairTurnedBack& event);
    void apply(const board::CardsGathered& event);
    void apply(const board::CardsLaidOut& event);
    void apply(const board::CardsEnabled& event);
    void apply(const board::LabelSet& event);
    template <typename SoundEvent>
        requires requires(BoardSound& sound, const SoundEvent& event) { sound.apply(event); }
    void apply(const SoundEvent& event)
    {
        m_sound.apply(event);
    }
    void apply(const board::RepeatShown& event);
    // The session runs its steps and its countdown itself.
    void apply(const board::StepScheduled&) {}
    void apply(const board::StepsStopped&) {}
    void apply(const board::CountdownRunning&) {}
    void apply(const board::GameEnded& event);

    void showTextFace(int index);
    QPixmap pictureFace(int index);
    QString gamesetPath(const QByteArray& name) const;
    widgets::FitLabel* labelControl(BoardLabel label) const;

    GameContext& m_context;
    std::uint32_t m_seed;
    int m_pairCount;
    std::unique_ptr<GameSession> m_session;
    BoardLayout m_layout;
    KeyboardFocus m_focus;
    bool m_closed = false;
    bool m_shown = false;
    bool m_handedOver = false; // a new launcher took over; its sounds are not cut
    std::optional<bool> m_screenReader;

    BoardArea* m_board = nullptr;
    FocusFrame* m_focusFrame = nullptr;
    QList<QWidget*> m_readingOrder;
    std::unique_ptr<BoardAnnouncer> m_announcer;
    std::unique_ptr<SoundCardAnimation> m_soundAnimation;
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
    ImageList BackgroundPics;
    ImageList ImageList1;
    BoardSound m_sound;

    QPixmap CardCover;
    QPixmap m_missingPicture;
    widgets::CardFaces m_pictureFaces{platform::fromTwips(BoardLayout::CardSize)};
    WindowsOverBoard* m_windowsOver = nullptr;

    TextCardSpeech m_speech; // last, so that its renderer's worker ends first
};
