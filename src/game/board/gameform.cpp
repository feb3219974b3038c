// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/gameform.h"

#include "game/board/boardaccessible.h"
#include "game/board/boardannouncer.h"
#include "game/board/boardarea.h"
#include "game/board/boardlog.h"
#include "game/board/boardsetup.h"
#include "game/board/boardsound.h"
#include "game/board/soundcardanimation.h"
#include "game/board/focusframe.h"
#include "game/board/imagecontrol.h"
#include "game/board/windowsoverboard.h"
#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "game/help/opentexteditor.h"
#include "platform/atomicfile.h"
#include "platform/display.h"
#include "platform/timer.h"
#include "records/gameset.h"
#include "records/preferences.h"
#include "records/recordfile.h"
#include "widgets/accessibility.h"
#include "widgets/cardpicture.h"
#include "widgets/cardtext.h"
#include "widgets/fitlabel.h"
#include "widgets/menus.h"
#include "widgets/placement.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace
{

// 1695 by 1215 twips at 15 to the pixel make a card of 113 by 81 pixels.
const QSize CardPixels = platform::fromTwips(BoardLayout::CardSize);
// The text face's drawn frame lies within 5 px of the card's edges: the text stays inside it,
// never smaller than a readable size.
const QMargins TextFaceMargins(8, 7, 8, 7);
constexpr qreal SmallestReadablePoints = 7.0;
// The animation's own pace; it never goes faster than the display shows frames.
constexpr int SoundAnimFastestMs = 5;

// The text of a text card as shown: its record bytes decoded, line breaks as the card shows them.
QString faceText(const QByteArray& content)
{
    QString text = records::displayText(content);
    // The pair goes first: if the lone "\r" were replaced before it, "a\r\nb" would show an empty
    // line between the two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The board's texts: centred, drawn smaller down to 4 points where they would not fit, and
// transparent to the mouse so that a click reaches the card below.
widgets::FitLabel* makeBoardText(QWidget* parent, const char* name, const QFont& font,
                                 const QColor& colour)
{
    auto* label = new widgets::FitLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The labels take no focus, so key presses keep going to the form, whose keyPressEvent() runs
    // the board.
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignCenter);
    label->setSmallestSize(4.0);
    label->setBaseFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

GameForm::GameForm(GameContext& context, QWidget* parent)
    : GameForm(context, BoardRandom::freshSeed(), parent)
{
}

// Members are initialised in the order the class declares them, so m_pairCount must be declared
// before m_layout, and both before m_focus. The pictures in BackgroundPics are fetched by position
// counted from 1: 1 to 3 are the boards of 20, 30 and 42 cards, 4 the card back and 5 the text
// face. Reordering the list would break image(4) and image(5) below.
GameForm::GameForm(GameContext& context, std::uint32_t seed, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_seed(seed),
      m_pairCount(BoardDirector::supportedPairCount(context.state.PairCount)),
      m_layout(BoardLayout::forPairCount(m_pairCount)), m_focus(m_layout.columns, 2 * m_pairCount),
      BackgroundPics({{artwork::Picture::Board20,
                       platform::fromTwips(BoardLayout::forPairCount(10).boardSize)},
                      {artwork::Picture::Board30,
                       platform::fromTwips(BoardLayout::forPairCount(15).boardSize)},
                      {artwork::Picture::Board42,
                       platform::fromTwips(BoardLayout::forPairCount(21).boardSize)},
                      {artwork::Picture::CardBack, CardPixels},
                      {artwork::Picture::TextCardFace, CardPixels}}),
      ImageList1({{artwork::Picture::SoundFrame1, CardPixels},
                  {artwork::Picture::SoundFrame2, CardPixels},
                  {artwork::Picture::SoundFrame3, CardPixels},
                  {artwork::Picture::SoundFrame4, CardPixels},
                  {artwork::Picture::SoundFrame5, CardPixels},
                  {artwork::Picture::SoundFrame6, CardPixels},
                  {artwork::Picture::SoundFrame7, CardPixels}}),
      m_sound(context)
{
    // Closing the form also deletes it, so a pointer kept elsewhere must not be used after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(game::texts::GameCaption);
    setWindowIcon(artwork::appIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    boardaccessible::install();
    createMenus();
    createControls();
    widgets::centreOnFirstShow(this);
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
GameForm::~GameForm() = default;

// The entries can be chosen before load() has made a session, which is why newGameClicked() and
// askYesNo() test m_session.
void GameForm::createMenus()
{
    mnuFile = widgets::addFileMenu(menuBar());
    mnuNewGame = widgets::addEntry(mnuFile, "mnuNewGame", game::texts::BoardNewGameEntry);
    connect(mnuNewGame, &QAction::triggered, this, &GameForm::newGameClicked);
    mnuExit = widgets::addExitEntry(mnuFile);
    connect(mnuExit, &QAction::triggered, this, &GameForm::exitClicked);
    mnuHelp = widgets::addHelpMenu(menuBar());
    mnuHowTo = widgets::addHowToPlayEntry(mnuHelp);
    connect(mnuHowTo, &QAction::triggered, this,
            [this] { OpenHelpText(m_context); });
    mnuAbout = widgets::addAboutEntry(mnuHelp);
    connect(mnuAbout, &QAction::triggered, this, [this] { m_context.screens.showHelpAbout(); });
}

// Makes the controls for the largest board, whatever the pair count. arrangeBoard() later moves
// them to their places and hides the cards that a smaller board lacks, and the session's events
// decide what shows on them.
void GameForm::createControls()
{
    m_board = new BoardArea(this);
    m_board->setObjectName(QStringLiteral("board"));
    m_board->setFixedSize(platform::fromTwips(BoardLayout::DesignSize));
    setCentralWidget(m_board);
    // The window follows the board's fixed size, so it shrinks to fit when arrangeBoard() sets the
    // size of a smaller board.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* background = new QLabel(m_board);
    // arrangeBoard() finds the label by this name.
    background->setObjectName(QStringLiteral("background"));

    for (int i = 1; i <= GameState::MaxCards; ++i) {
        card[i] = new ImageControl(m_board);
        card[i]->setObjectName(QStringLiteral("card%1").arg(i));
        // Cards stay disabled until the session sends CardsEnabled or CardsLaidOut.
        card[i]->setEnabled(false);
        card[i]->resize(CardPixels);
        // Lets eventFilter() see a mouse press on the card before the card does.
        card[i]->installEventFilter(this);
        // Only a person turns cards with the mouse and the keyboard, and only in their own turn.
        connect(card[i], &ImageControl::clicked, this, [this, i] { m_session->personChose(i); });
    }
    // The texts are made after all the cards, so they are stacked above them; a later sibling lies
    // on top.
    for (int i = 1; i <= GameState::MaxCards; ++i) {
        const QByteArray name = "txtCard" + QByteArray::number(i);
        txtCard[i] =
            makeBoardText(m_board, name.constData(), platform::screenFont(9.75, true), Qt::black);
        txtCard[i]->setWordWrap(true);
        txtCard[i]->setInnerMargins(TextFaceMargins);
        // Raises the 4 points that makeBoardText() sets. Text that does not fit even at 7 points
        // is broken within words, then cut.
        txtCard[i]->setSmallestSize(SmallestReadablePoints);
        txtCard[i]->setWhenTooLong(widgets::FitLabel::TooLong::BreakWordsThenCutEnd);
        txtCard[i]->resize(CardPixels);
        txtCard[i]->hide();
    }

    const QColor menuColour = QApplication::palette("QMenuBar").color(QPalette::Window);
    auto makeLabel = [&](const char* name, qreal points, const QRect& place) {
        widgets::FitLabel* label =
            makeBoardText(m_board, name, platform::screenFont(points), menuColour);
        label->setGeometry(place);
        return label;
    };
    // These are starting places. Label1's width and the places of the other labels are set again
    // from the layout in arrangeBoard().
    Label1 = makeLabel("Label1", 13.5, platform::fromTwips(240, 0, 13215, 375));
    Label2 = makeLabel("Label2", 13.5, platform::fromTwips(1320, 9000, 4935, 495));
    Label3 = makeLabel("Label3", 13.5, platform::fromTwips(8520, 9000, 1575, 495));
    Label4 = makeLabel("Label4", 13.5, platform::fromTwips(10440, 9000, 615, 495));
    labTimeDisplay = makeLabel("labTimeDisplay", 13.5, platform::fromTwips(11400, 9000, 735, 495));
    QPalette timeColour = labTimeDisplay->palette();
    timeColour.setColor(QPalette::WindowText, QColor(192, 192, 0));
    labTimeDisplay->setPalette(timeColour);
    // Hidden until the first TimeLeft label arrives; an untimed game need never show it.
    labTimeDisplay->hide();
    labReShuffle = makeLabel("labReShuffle", 24, platform::fromTwips(3240, 2880, 3015, 735));
    labReShuffle->setText(game::texts::Reshuffling);
    labReShuffle->hide();

    imgStop = new ImageControl(m_board);
    imgStop->setObjectName(QStringLiteral("imgStop"));
    // In pixels the stop button spans 16 to 40 across, and the repeat button below starts at 48
    // and is 52 wide.
    imgStop->setGeometry(platform::fromTwips(240, 9120, 375, 375));
    imgStop->setPicture(artwork::picture(artwork::Picture::Stop, imgStop->size()));
    imgStop->setToolTip(game::texts::StopTip);
    connect(imgStop, &ImageControl::clicked, this, [this] { m_session->stopPressed(); });

    imgRepeat = new ImageControl(m_board);
    imgRepeat->setObjectName(QStringLiteral("imgRepeat"));
    imgRepeat->setGeometry(platform::fromTwips(720, 9120, 780, 375));
    imgRepeat->setPicture(artwork::picture(artwork::Picture::Repeat, imgRepeat->size()));
    imgRepeat->setToolTip(game::texts::RepeatTip);
    imgRepeat->hide();
    connect(imgRepeat, &ImageControl::clicked, this, [this] { m_session->repeatPressed(); });

    imgStop->setAccessibleName(game::texts::StopName);
    imgRepeat->setAccessibleName(game::texts::RepeatName);
    m_focusFrame = new FocusFrame(m_board);
    // The board is watched too, so a press beside the cards also hides the keyboard's frame.
    m_board->installEventFilter(this);
    m_board->setAccessibleName(game::texts::BoardName);
    // Only the start of the order, the category and then the cards. The announcer's status widget
    // belongs in it and comes with the session, so createAnnouncer() adds the rest.
    QList<QWidget*> readingOrder{Label1};
    for (int i = 1; i <= GameState::MaxCards; ++i)
        readingOrder.append(card[i]);
    m_readingOrder = readingOrder;
}

// The announcer follows the session's director, so it comes with the session.
void GameForm::createAnnouncer()
{
    // The announcer refers to this session's director, and the session gets a bare pointer to the
    // announcer, which the form owns.
    m_announcer = std::make_unique<BoardAnnouncer>(m_board, director());
    m_session->addObserver(m_announcer.get());
    // Label4 reads with its caption, "Matches: 3": Label3 alone would be heard twice.
    m_readingOrder << Label2 << Label4 << labTimeDisplay << labReShuffle << m_announcer->status()
                   << imgStop << imgRepeat;
    m_board->setReadingOrder(m_readingOrder);
}

// After the session's timers, so that timers due at the same moment tick in the order they
// always did.
void GameForm::createSoundAnimation()
{
    // One animation frame for each frame the display shows: faster ones would never be seen
    // and read as flicker.
    m_soundAnimation = std::make_unique<SoundCardAnimation>(
        m_context.services.timers,
        std::max(SoundAnimFastestMs, m_context.services.display.frameIntervalMs()), ImageList1,
        [this](int place, const QPixmap& frame) { card[place]->setPicture(frame); });
}

// The steps build on each other: the session needs the setup, the faces and the speech need the
// dealt deck, and arrangeBoard() needs the director and the announcer. On false no game has been
// started, so the board is of no use to the caller.
bool GameForm::load()
{
    const std::optional<GameSetup> setup = readBoardSetup(m_context, m_pairCount, m_seed);
    if (!setup)
        return false;
    createSession(*setup);
    if (!m_session->deal())
        return false;
    preparePictureFaces();
    startSpeech();
    chooseCardBack();
    // 9600 twips are a screen 640 pixels wide, where the board takes the whole screen.
    if (m_context.services.display.screenWidthTwips() == 9600)
        setWindowState(Qt::WindowMaximized);
    arrangeBoard();
    watchWindowsOverBoard();
    // Started last, because its events reach apply(), which draws with the cover, the faces and
    // the places prepared above.
    m_session->start();
    return true;
}

// Ties the session to the form. The presenter is set after the animation and the announcer exist,
// because the apply() methods use both without a null test.
void GameForm::createSession(const GameSetup& setup)
{
    platform::Services& services = m_context.services;
    m_session = std::make_unique<GameSession>(
        setup, services.clock, services.timers,
        [this](const QByteArray& name) { return gamesetPath(name); },
        [this] { return m_context.sound.isPlaying(); });
    createSoundAnimation();
    createAnnouncer();
    // std::visit picks the apply() overload for the event's type, so a new kind of board event
    // does not compile until it has one. The second callback copies the scores and then refreshes
    // the names and the frame.
    m_session->setPresenter(
        {[this](const BoardEvent& event) { std::visit([this](const auto& e) { apply(e); }, event); },
         [this] {
             keepScores();
             showBoardState();
         }});
    // The session asks this while it waits for the second card's sound; each call tries to play
    // the held probe.
    m_session->setSoundOver([this] { return m_sound.secondSoundOver(); });
    if (m_context.gamesObserver)
        m_session->addObserver(m_context.gamesObserver);
}

// Copies the session's results into the shared game state, where other screens can read them. It
// overwrites rather than adds, so calling it again, as the presenter, GameEnded and closeEvent()
// do, counts nothing twice.
void GameForm::keepScores()
{
    GameState& state = m_context.state;
    const BoardDirector& director = m_session->director();
    for (int seat = 1; seat <= director.view().seatCount(); ++seat)
        state.Seats[seat].matches = std::int16_t(director.seat(seat).matches);
    // A shown seat of 0 names no player, so CurrentPlayer keeps the value it had.
    if (director.shownSeat() > 0)
        state.CurrentPlayer = std::int16_t(director.shownSeat());
    for (int place = 1; place <= director.cardCount(); ++place)
        state.CardMissCounts[place] = std::int16_t(director.missCount(place));
}

// Hands over the picture paths in one list ahead of play. pictureFace() later asks by path, so
// both must build it with gamesetPath().
void GameForm::preparePictureFaces()
{
    QStringList paths;
    const auto& deck = director().deck();
    for (int place = 1; place <= deck.cardCount(); ++place)
        if (deck.card(place).type == "P")
            paths << gamesetPath(deck.card(place).content);
    m_pictureFaces.prepare(paths);
}

void GameForm::startSpeech()
{
    const GameSetup::Speech& speech = m_session->setup().speech;
    // With speech off the session is never given a path source for text cards.
    if (!speech.on)
        return;
    // A voice the player chose wins; without one, the system's locale decides.
    const QString voice =
        speech.voice.isEmpty() ? sound::defaultSpeechVoice(QLocale::system().name()) : speech.voice;
    // A language of a side is read in its own voice where espeak-ng has one: asked once each.
    const records::SideLanguages& languages = m_session->setup().gameset.languages;
    // Remembers the answer for each language, so a deck with many cards in two languages asks
    // speechFault() twice. The lambdas below refer to this local, so they may be called only until
    // startSpeech() returns.
    QHash<QString, bool> readable;
    const auto hasVoice = [&readable](const QString& language) {
        auto found = readable.find(language);
        if (found == readable.end())
            found = readable.insert(language, !sound::speechFault(language));
        return found.value();
    };
    const auto voiceOf = [&](int item) { return cardVoice(languages, item, voice, hasVoice); };
    const bool started = m_speech.start(director().deck(), voiceOf, this, [this](const QByteArray& content) {
        // Speech may finish after the board has closed; such news is dropped and does not reach a
        // session that has been left.
        if (!m_closed)
            m_session->speechDone(content);
    });
    // If speech could not start, the text cards are simply not read aloud.
    if (started)
        m_session->readTextCardsAloud(
            [this](const QByteArray& content) { return m_speech.path(content); });
}

void GameForm::chooseCardBack()
{
    platform::Services& services = m_context.services;
    m_session->chooseCardBack(services.files.findEntries(
        services.programFolder, QStringLiteral("blank*.*"), platform::EntryKinds::FilesAndFolders));
    // The flag must be stored before renewCardCover(), which reads it from the state.
    m_context.state.CustomCardBack = director().isCustomCardBack();
    // The built-in back goes in first: if the custom picture cannot be loaded, renewCardCover()
    // keeps this one and the cards are not left blank.
    CardCover = BackgroundPics.image(4);
    renewCardCover();
}

// Called again whenever cards turn back or are laid out, so a custom back is loaded from its file
// anew each time.
void GameForm::renewCardCover()
{
    if (!m_context.state.CustomCardBack) {
        CardCover = BackgroundPics.image(4);
        return;
    }
    // A back picture that cannot be loaded leaves the cover it had.
    const QImage loaded =
        widgets::pictureFile(m_context.services.inProgramFolder(director().cardBackFile()),
                             widgets::faceSourceSize(CardPixels));
    if (loaded.isNull())
        qCWarning(lcBoard) << "card back cannot be loaded:" << director().cardBackFile();
    else
        CardCover = QPixmap::fromImage(loaded).scaled(CardPixels, Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation);
}

void GameForm::arrangeBoard()
{
    m_board->setFixedSize(platform::fromTwips(m_layout.boardSize));
    auto* background = m_board->findChild<QLabel*>(QStringLiteral("background"));
    // Counts from Board20, which gives 1, to match the list in the constructor: the boards must
    // stand next to each other in the enumeration, in the same order as there.
    background->setPixmap(
        BackgroundPics.image(int(m_layout.background) - int(artwork::Picture::Board20) + 1));
    background->adjustSize();
    background->lower();

    Label1->resize(platform::fromTwips(m_layout.label1Width), Label1->height());
    labReShuffle->move(platform::fromTwips(m_layout.reshufflePlace.x()),
                       platform::fromTwips(m_layout.reshufflePlace.y()));
    const int top = platform::fromTwips(m_layout.label2Place.y());
    Label2->move(platform::fromTwips(m_layout.label2Place.x()), top);
    Label3->move(platform::fromTwips(m_layout.label3Left), top);
    Label4->move(platform::fromTwips(m_layout.label4Left), top);
    labTimeDisplay->move(platform::fromTwips(m_layout.timeDisplayLeft), top);
    // The two buttons keep their distance from the left edge and only join the labels' row.
    imgStop->move(imgStop->x(), top);
    imgRepeat->move(imgRepeat->x(), top);
    // On the smaller boards the turn label starts left of the sound buttons: a long name must
    // not run under them.
    constexpr int Gap = 4;
    // The repeat button's right() is 99, so text must start at 104 or later. A label at x = 60
    // keeps 44 pixels clear; one at 120 would give -16, which becomes 0.
    Label2->setClearLeft(std::max(0, imgRepeat->geometry().right() + 1 + Gap - Label2->x()));

    for (int i = 1; i <= GameState::MaxCards; ++i) {
        // A board of 30 cards hides 31 to 42. Their text labels are hidden from the start.
        if (i > director().cardCount()) {
            card[i]->hide();
            continue;
        }
        const QPoint place = m_layout.cardPlace(i);
        card[i]->move(platform::fromTwips(place.x()), platform::fromTwips(place.y()));
        txtCard[i]->move(card[i]->pos());
    }
    // Gives the cards their first names, before anything is shown.
    m_announcer->nameCards(card);
}

void GameForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first showing takes the focus; a later one, as after minimising, must not pull it
    // from another window.
    if (m_shown)
        return;
    m_shown = true;
    activateWindow();
    setFocus();
}

// The opening deal

void GameForm::apply(const board::CardDealt& event)
{
    card[event.place]->setPicture(CardCover);
    // On screen with its sound, not after the pause that follows it.
    card[event.place]->repaint();
}

void GameForm::apply(const board::GameOpened&)
{
    // Screen-reader users have the frame from the start; others once they use the keyboard.
    m_focus.start(onBoard(), m_screenReader.value_or(QAccessible::isActive()));
}

// A card of unknown type matches no branch and keeps its cover, which agrees with cardName()
// calling it face down.
void GameForm::apply(const board::FaceShown& event)
{
    const int index = event.place;
    const QByteArray& type = director().deck().card(index).type;
    if (type == "T")
        showTextFace(index);
    else if (type == "P")
        card[index]->setPicture(pictureFace(index));
    else if (type == "S")
        m_soundAnimation->start(index, event.turnCard);
}

void GameForm::apply(const board::PairTakenOff& event)
{
    m_announcer->pairTakenOff();
    for (const int index : {event.second, event.first}) {
        // Disabled as well as hidden, so the empty place takes no input.
        card[index]->hide();
        card[index]->setEnabled(false);
        txtCard[index]->hide();
    }
    m_soundAnimation->stop();
}

void GameForm::apply(const board::PairTurnedBack& event)
{
    // Only notes the miss; it is spoken with the next turn's label or when the cards open.
    m_announcer->pairTurnedBack();
    // Must come before the loop, which puts the renewed cover on both cards.
    renewCardCover();
    for (const int index : {event.second, event.first}) {
        card[index]->setPicture(CardCover);
        card[index]->show();
        txtCard[index]->hide();
    }
    m_soundAnimation->stop();
}

void GameForm::apply(const board::CardsGathered& event)
{
    for (const int index : event.places)
        card[index]->hide();
    labReShuffle->show();
    // Brought above the cards, so the notice stays readable while they are laid out beneath it.
    labReShuffle->raise();
}

void GameForm::apply(const board::CardsLaidOut& event)
{
    labReShuffle->hide();
    // All are disabled first, then only the places in the event are enabled, so a place that ends
    // up empty after the reshuffle stays dead.
    for (int i = 1; i <= director().cardCount(); ++i)
        card[i]->setEnabled(false);
    renewCardCover();
    for (const int index : event.places) {
        card[index]->setPicture(CardCover);
        card[index]->show();
        card[index]->setEnabled(true);
    }
}

void GameForm::apply(const board::CardsEnabled& event)
{
    if (event.on)
        m_announcer->cardsOpened();
    // Opening the board must not wake the places of pairs already found, hence the second
    // condition; closing it disables all of them.
    for (int i = 1; i <= director().cardCount(); ++i)
        card[i]->setEnabled(event.on && director().isOnBoard(i));
}

void GameForm::apply(const board::LabelSet& event)
{
    widgets::FitLabel* label = labelControl(event.label);
    label->setText(event.text);
    // This is what brings out the time display, which starts hidden.
    label->show();
    // The name joins Label3's caption with the number, so the MatchesTitle label has to be set
    // before the first count.
    if (event.label == BoardLabel::Matches)
        widgets::nameValue(Label4, Label3->fullText(), event.text);
    if (event.label == BoardLabel::Turn)
        m_announcer->turnShown(event.text);
}

void GameForm::apply(const board::RepeatShown& event)
{
    imgRepeat->setVisible(event.on);
}

void GameForm::apply(const board::GameEnded& event)
{
    // The state is brought up to date before a results screen opens, as that screen may read it.
    keepScores();
    switch (event.screen) {
    case ResultsScreen::Stats:
        m_context.screens.showStatsForm(m_session->record());
        break;
    case ResultsScreen::OneStat:
        m_context.screens.showOneStatForm(m_session->record());
        break;
    case ResultsScreen::Timed:
        m_context.screens.showTimedGameForm(m_session->record());
        break;
    }
    // The results screen is open by now, so closing the board does not leave the program without a
    // window.
    close();
}

// Faces

void GameForm::showTextFace(int index)
{
    card[index]->setPicture(BackgroundPics.image(5));
    // The line breaks are evened out first, then widgets::cardText() prepares the text for the
    // label.
    txtCard[index]->setText(widgets::cardText(faceText(director().deck().card(index).content)));
    txtCard[index]->show();
    txtCard[index]->raise();
}

QPixmap GameForm::pictureFace(int index)
{
    const QPixmap picture =
        m_pictureFaces.face(gamesetPath(director().deck().card(index).content));
    if (picture.isNull()) {
        qCWarning(lcBoard) << "picture cannot be shown:"
                           << records::displayText(director().deck().card(index).content);
        if (m_missingPicture.isNull())
            m_missingPicture =
                widgets::missingPictureFace(CardPixels, game::texts::PictureNotAvailable);
        return m_missingPicture;
    }
    return picture;
}

// Leaving the board

void GameForm::closeEvent(QCloseEvent* event)
{
    // There is no session when load() failed to read the gameset, and then nothing to save or
    // stop.
    if (m_session) {
        // After New Game the launcher is already open, and stopping sounds here would cut its own;
        // newGameClicked() has stopped the board's.
        if (director().isGameInProgress() && !m_handedOver)
            m_sound.stop();
        // Scores are copied before the session is left, while it still stands as the player last
        // saw it.
        keepScores();
        m_session->leave();
        m_soundAnimation->stop();
    }
    // From here on the speech callback ignores finished texts.
    m_closed = true;
    QMainWindow::closeEvent(event);
}

// The about screen, the help text and any message box shown over the board hold the game as a
// question does.
void GameForm::watchWindowsOverBoard()
{
    m_windowsOver = new WindowsOverBoard(
        this, [this] { m_session->pause(); }, [this] { m_session->resume(); });
}

bool GameForm::askYesNo(const QString& question)
{
    // Without a session there is no game to hold, so the question is asked directly.
    if (!m_session)
        return m_context.services.messages.askYesNo(question);
    // The game is held while the question is open, so a countdown does not run against a player
    // who is reading it.
    m_session->pause();
    const bool yes = m_context.services.messages.askYesNo(question);
    m_session->resume();
    return yes;
}

void GameForm::exitClicked()
{
    if (!askYesNo(game::texts::AskExit))
        return;
    m_sound.stop();
    close();
}

// As Play Again does: a new launcher opens before the board closes, so the program never runs
// out of screens, and the board's sound is cut first, not the launcher's clicks on closing.
void GameForm::newGameClicked()
{
    // Asks only while a game is in progress; before the deal or after the end there is nothing to
    // lose.
    if (m_session && director().isGameInProgress() && !askYesNo(game::texts::AskEndGame))
        return;
    m_sound.stop();
    // Set before close(), whose closeEvent() reads it.
    m_handedOver = true;
    m_context.screens.showIntroForm();
    close();
}

void GameForm::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (!m_session) {
        QMainWindow::keyPressEvent(event);
    } else if (key == Qt::Key_Space || key == Qt::Key_Escape) {
        // Escape cuts the sound short, as Space does, and does not close the board.
        m_session->stopPressed();
    } else if (key == Qt::Key_R) {
        m_session->repeatPressed();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A hidden frame shows first, so Enter never turns a card the player cannot see.
        if (!m_focus.reveal() && m_focus.place() != 0)
            card[m_focus.place()]->activate();
        // Redrawn after the press too, since reveal() or the turned card may have changed what the
        // frame should show.
        showFocusFrame();
    } else if (!arrowPressed(key)) {
        QMainWindow::keyPressEvent(event);
    }
}

// Tab moves the keyboard's frame over the cards; the board has no other control to go to.
bool GameForm::focusNextPrevChild(bool next)
{
    if (!m_session)
        return QMainWindow::focusNextPrevChild(next);
    m_focus.tab(next, onBoard());
    showFocusFrame();
    // True tells Qt that the move is done, so its focus stays on the form, where the key presses
    // are handled.
    return true;
}

// The result tells whether the key was an arrow, not whether the frame moved; keyPressEvent()
// passes other keys on to Qt.
bool GameForm::arrowPressed(int key)
{
    using Direction = KeyboardFocus::Direction;
    Direction direction;
    switch (key) {
    case Qt::Key_Left:
        direction = Direction::Left;
        break;
    case Qt::Key_Right:
        direction = Direction::Right;
        break;
    case Qt::Key_Up:
        direction = Direction::Up;
        break;
    case Qt::Key_Down:
        direction = Direction::Down;
        break;
    default:
        return false;
    }
    m_focus.arrow(direction, onBoard());
    showFocusFrame();
    return true;
}

// The frame hides while the mouse is used; a card the mouse turns is where it shows next.
bool GameForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The search skips the unused slot 0, so the offset is the place itself: a press on
        // card[7] gives 7. A press on the bare board finds no card and gives 0.
        const auto found = std::find(card.begin() + 1, card.end(), watched);
        m_focus.mouseUsed(found == card.end() ? 0 : int(found - card.begin()));
        showFocusFrame();
    }
    // The press is passed on, so the card still gets its click.
    return QMainWindow::eventFilter(watched, event);
}

// Helpers

QString GameForm::gamesetPath(const QByteArray& name) const
{
    // Card contents are raw record bytes and are decoded to text before they can serve as a file
    // name.
    return gamesetMediaPath(m_context, records::displayText(name));
}

widgets::FitLabel* GameForm::labelControl(BoardLabel label) const
{
    switch (label) {
    case BoardLabel::Category:
        return Label1;
    case BoardLabel::Turn:
        return Label2;
    case BoardLabel::MatchesTitle:
        return Label3;
    case BoardLabel::Matches:
        return Label4;
    case BoardLabel::TimeLeft:
        break;
    }
    return labTimeDisplay;
}

// The keyboard's frame and the cards' names

void GameForm::showBoardState()
{
    // The order matters: the frame first moves to a place that fits the cards now on the board,
    // and showFocusFrame() then draws it there.
    m_focus.follow(onBoard());
    m_announcer->nameCards(card);
    showFocusFrame();
}

void GameForm::showFocusFrame()
{
    const int place = m_focus.place();
    // Place 0 is ruled out before it is used as an index. A card can be on the board yet hidden,
    // as while a reshuffle gathers the cards, and then no frame is drawn round the gap.
    const bool shown =
        m_focus.isShown() && place != 0 && director().isOnBoard(place) && !card[place]->isHidden();
    if (shown)
        m_focusFrame->surround(card[place]->geometry());
    else
        m_focusFrame->hide();
    // Every card is set, not just the new one, so the card the frame has left loses its mark and
    // at most one reads as focused.
    for (int i = 1; i <= director().cardCount(); ++i)
        card[i]->setKeyboardFocused(shown && i == place);
}

KeyboardFocus::OnBoard GameForm::onBoard() const
{
    // The function asks the director at each call, so it follows the board as cards leave. It
    // holds this form's pointer and must not outlive it.
    return [this](int place) { return director().isOnBoard(place); };
}

const QWidget* GameForm::focusFrame() const
{
    return m_focusFrame->isHidden() ? nullptr : m_focusFrame;
}

bool GameForm::isTurnRunning() const
{
    // Needs a session, so it may be called only once load() has made one.
    return m_session->isTurnRunning();
}
