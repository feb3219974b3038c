#include "game/board/gameform.h"

#include "game/board/boardtext.h"
#include "game/board/countdown.h"
#include "game/board/dealorders.h"
#include "game/board/imagecontrol.h"
#include "game/gamecontext.h"
#include "game/help/opentexteditor.h"
#include "platform/timer.h"
#include "records/recordfile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace
{

const QString ErrorTitle = QStringLiteral("Twindle Zodovovavor Error!");

const QSize CardPixels = platform::fromTwips(BoardLayout::CardSize);

int supportedPairCount(int pairCount)
{
    return pairCount == 10 || pairCount == 15 ? pairCount : 21;
}

// The text of a text card as shown: its record bytes decoded, line breaks as the card shows them.
QString faceText(const QByteArray& content)
{
    QString text = records::displayText(content);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// `relative` ("dir/dir.twd") inside `folder`, each part found ignoring case; the plain join
// where a part is not there.
QString resolveRelative(const QString& folder, const QString& relative)
{
    QString path = folder;
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString found = records::resolveInFolder(path, part);
        if (found.isEmpty())
            return folder + QLatin1Char('/') + relative;
        path = found;
    }
    return path;
}

// The face of a picture card whose file cannot be shown.
QPixmap missingPictureFace()
{
    QPixmap face(CardPixels);
    face.fill(QColor(236, 232, 222));
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 140, 125), 2, Qt::DashLine));
    painter.drawRoundedRect(QRectF(face.rect()).adjusted(4, 4, -4, -4), 6, 6);
    painter.setPen(QColor(110, 100, 90));
    painter.setFont(platform::screenFont(8.25, true));
    painter.drawText(face.rect(), Qt::AlignCenter, QStringLiteral("picture\nnot available"));
    return face;
}

} // namespace

GameForm::GameForm(GameContext& context, QWidget* parent)
    : GameForm(context, BoardRandom::freshSeed(), parent)
{
}

GameForm::GameForm(GameContext& context, std::uint32_t seed, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_random(seed),
      m_pairCount(supportedPairCount(context.state.PairCount)),
      m_layout(BoardLayout::forPairCount(m_pairCount)),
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
      OmegaWave1(context.sound), m_deck(m_pairCount)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Twindle - Zodovovavor Version"));
    setWindowIcon(artwork::appIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    createMenus();
    createControls();
    createTimers();
}

GameForm::~GameForm() = default;

void GameForm::createMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    connect(mnuExit, &QAction::triggered, this, &GameForm::exitClicked);
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHowTo = mnuHelp->addAction(QStringLiteral("&How to Play"));
    mnuHowTo->setShortcut(Qt::Key_F1);
    connect(mnuHowTo, &QAction::triggered, this,
            [this] { OpenInTextEditor(m_context, QStringLiteral("qorvel.txt")); });
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About"));
    connect(mnuAbout, &QAction::triggered, this, [this] { m_context.screens.showHelpAbout(); });
}

void GameForm::createControls()
{
    m_board = new QWidget(this);
    m_board->setObjectName(QStringLiteral("board"));
    m_board->setFixedSize(platform::fromTwips(BoardLayout::DesignSize));
    setCentralWidget(m_board);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* background = new QLabel(m_board);
    background->setObjectName(QStringLiteral("background"));

    for (int i = 1; i <= GameState::MaxCards; ++i) {
        card[i] = new ImageControl(m_board);
        card[i]->setObjectName(QStringLiteral("card%1").arg(i));
        card[i]->setEnabled(false);
        card[i]->resize(CardPixels);
        connect(card[i], &ImageControl::clicked, this, [this, i] { cardClicked(i); });
    }
    for (int i = 1; i <= GameState::MaxCards; ++i) {
        txtCard[i] = new BoardText(m_board);
        txtCard[i]->setObjectName(QStringLiteral("txtCard%1").arg(i));
        txtCard[i]->setBaseFont(platform::screenFont(9.75, true));
        txtCard[i]->setWordWrap(true);
        txtCard[i]->resize(CardPixels);
        txtCard[i]->hide();
    }

    const QColor menuColour = QApplication::palette("QMenuBar").color(QPalette::Window);
    auto makeLabel = [&](const char* name, qreal points, const QRect& place) {
        auto* label = new BoardText(m_board);
        label->setObjectName(QLatin1String(name));
        label->setBaseFont(platform::screenFont(points));
        label->setTextColor(menuColour);
        label->setGeometry(place);
        return label;
    };
    Label1 = makeLabel("Label1", 13.5, platform::fromTwips(240, 0, 13215, 375));
    Label2 = makeLabel("Label2", 13.5, platform::fromTwips(1320, 9000, 4935, 495));
    Label3 = makeLabel("Label3", 13.5, platform::fromTwips(8520, 9000, 1575, 495));
    Label4 = makeLabel("Label4", 13.5, platform::fromTwips(10440, 9000, 615, 495));
    labTimeDisplay = makeLabel("labTimeDisplay", 13.5, platform::fromTwips(11400, 9000, 735, 495));
    labTimeDisplay->setTextColor(QColor(192, 192, 0));
    labTimeDisplay->hide();
    labReShuffle = makeLabel("labReShuffle", 24, platform::fromTwips(3240, 2880, 3015, 735));
    labReShuffle->setText(QStringLiteral("Reshuffling"));
    labReShuffle->hide();

    imgStop = new ImageControl(m_board);
    imgStop->setObjectName(QStringLiteral("imgStop"));
    imgStop->setGeometry(platform::fromTwips(240, 9120, 375, 375));
    imgStop->setPicture(artwork::picture(artwork::Picture::Stop, imgStop->size()));
    imgStop->setToolTip(
        QStringLiteral("If you're tired of waiting for a sound to play, and it is the second item "
                       "attempted, Press SPACE or ESC to terminate it early."));
    connect(imgStop, &ImageControl::clicked, this, &GameForm::stopClicked);

    imgRepeat = new ImageControl(m_board);
    imgRepeat->setObjectName(QStringLiteral("imgRepeat"));
    imgRepeat->setGeometry(platform::fromTwips(720, 9120, 780, 375));
    imgRepeat->setPicture(artwork::picture(artwork::Picture::Repeat, imgRepeat->size()));
    imgRepeat->setToolTip(
        QStringLiteral("If you missed the last sound played, you can replay it by pressing R."));
    imgRepeat->hide();
    connect(imgRepeat, &ImageControl::clicked, this, &GameForm::repeatClicked);
}

void GameForm::createTimers()
{
    platform::TimerFactory& timers = m_context.services.timers;
    Timer1 = timers.createTimer();
    Timer1->setInterval(100);
    Timer1->setHandler([this] { timer1Tick(); });
    GameTimer = timers.createTimer();
    GameTimer->setHandler([this] { gameTimerTick(); });
    TimeDisplay = timers.createTimer();
    TimeDisplay->setInterval(1000);
    TimeDisplay->setHandler([this] { timeDisplayTick(); });
    SoundAnimTimer = timers.createTimer();
    SoundAnimTimer->setInterval(5);
    SoundAnimTimer->setHandler([this] { soundAnimTick(); });
}

bool GameForm::load()
{
    TimeDisplay->setEnabled(false);
    Timer1->setEnabled(false);
    GameInProgress = true;
    TriesSinceShuffle = 0;
    FirstCard = SecondCard = 0;
    TimerFunction = NoStep;
    ChangePlayerAfterShuffle = false;
    resetDeckState();
    if (!buildDeck()) {
        GameInProgress = false;
        return false;
    }
    chooseCardBack();
    if (m_context.services.display.screenWidthTwips() == 9600)
        setWindowState(Qt::WindowMaximized);
    arrangeBoard();
    IntroTimerFunction = 1;
    LastSoundFile.clear();
    Timer1->setEnabled(true);
    return true;
}

void GameForm::resetDeckState()
{
    for (int i = 1; i <= cardCount(); ++i)
        m_context.state.CardMissCounts[i] = 0;
    SoundFrameOrder = {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2};
    MatchSounds = {QString(),
                   QStringLiteral("_match1a.wav"),
                   QStringLiteral("_match1b.wav"),
                   QStringLiteral("_match1c.wav"),
                   QStringLiteral("_match1d.wav"),
                   QStringLiteral("_match1e.wav")};
}

bool GameForm::buildDeck()
{
    const GameState& state = m_context.state;
    platform::Services& services = m_context.services;
    const DeckSource source =
        readDeckSource(resolveRelative(services.programFolder, state.GameFile), m_pairCount);
    switch (source.status) {
    case DeckSource::Status::InvalidItem:
        services.messages.error(QStringLiteral("Invalid entry found in game ") + state.GameFile +
                                    QStringLiteral(", Item # ") +
                                    QString::number(source.invalidItem),
                                ErrorTitle);
        services.messages.error(QStringLiteral("This program cannot proceed."), ErrorTitle);
        services.programEnd.endNow();
        return false;
    case DeckSource::Status::Unreadable:
        services.messages.error(QStringLiteral("The game ") + state.GameFile +
                                    QStringLiteral(" cannot be read.  Please choose it again."),
                                ErrorTitle);
        m_context.screens.showIntroForm();
        return false;
    case DeckSource::Status::TooFewPairs:
        services.messages.error(QStringLiteral("The game ") + state.GameFile +
                                    QStringLiteral(" does not hold enough pairs for this game "
                                                   "size.  Please choose a smaller game."),
                                ErrorTitle);
        m_context.screens.showIntroForm();
        return false;
    case DeckSource::Status::Ok:
        break;
    }
    return m_deck.dealFrom(source.items, m_random);
}

void GameForm::chooseCardBack()
{
    platform::Services& services = m_context.services;
    const QStringList entries = services.files.findEntries(
        services.programFolder, QStringLiteral("blank*.*"), platform::EntryKinds::FilesAndFolders);
    CardBackFile = ::chooseCardBack(entries, m_random);
    m_context.state.CustomCardBack = !CardBackFile.isEmpty();
    CardCover = BackgroundPics.image(4);
    renewCardCover();
}

void GameForm::renewCardCover()
{
    if (!m_context.state.CustomCardBack) {
        CardCover = BackgroundPics.image(4);
        return;
    }
    // A back picture that cannot be loaded leaves the cover it had.
    const QPixmap loaded(m_context.services.inProgramFolder(CardBackFile));
    if (!loaded.isNull())
        CardCover = loaded.scaled(CardPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void GameForm::arrangeBoard()
{
    m_board->setFixedSize(platform::fromTwips(m_layout.boardSize));
    auto* background = m_board->findChild<QLabel*>(QStringLiteral("background"));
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
    imgStop->move(imgStop->x(), top);
    imgRepeat->move(imgRepeat->x(), top);
    // On the smaller boards the turn label starts left of the sound buttons: a long name must
    // not run under them.
    constexpr int Gap = 4;
    Label2->setClearLeft(std::max(0, imgRepeat->geometry().right() + 1 + Gap - Label2->x()));

    for (int i = 1; i <= GameState::MaxCards; ++i) {
        if (i > cardCount()) {
            card[i]->hide();
            continue;
        }
        const QPoint place = m_layout.cardPlace(i);
        card[i]->move(platform::fromTwips(place.x()), platform::fromTwips(place.y()));
        txtCard[i]->move(card[i]->pos());
    }
}

void GameForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (const QScreen* screen = this->screen(); screen && !isMaximized())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    activateWindow();
    setFocus();
}

// The opening deal

void GameForm::timer1Tick()
{
    Timer1->setEnabled(false);
    if (IntroTimerFunction == 1)
        dealCards();
    else
        openGame();
}

void GameForm::dealCards()
{
    const QList<int> order =
        dealorders::order(m_pairCount, m_random.uniform(1, dealorders::OrderCount));
    const int pause = dealorders::pauseMs(m_pairCount);
    const QPointer<GameForm> self(this);
    for (const int index : order) {
        card[index]->setPicture(CardCover);
        // On screen with its sound, not after the pause that follows it.
        card[index]->repaint();
        playSystemSound(QStringLiteral("_place.wav"));
        m_context.services.clock.busyWait(pause);
        QCoreApplication::processEvents();
        if (!self || m_closed)
            return;
    }
    IntroTimerFunction = 2;
    Timer1->setEnabled(true);
}

void GameForm::openGame()
{
    const GameState& state = m_context.state;
    Label1->setText(
        (state.TimedGame ? QStringLiteral("TIMED Category:  ") : QStringLiteral("Category:  ")) +
        state.CategoryName);
    Label3->setText(QStringLiteral("Matches:"));
    ChangePlayer();
    if (state.TimedGame) {
        labTimeDisplay->setText(state.TimeDisplayText);
        labTimeDisplay->show();
        TimeDisplay->setEnabled(true);
    }
    setCardsEnabled(true);
}

// Turning cards

void GameForm::cardClicked(int index)
{
    if (FirstCard == 0)
        firstCardClicked(index);
    else
        secondCardClicked(index);
}

void GameForm::firstCardClicked(int index)
{
    showFace(index, 1);
    OmegaWave1.ForcePlay = true;
    if (isSoundCard(index)) {
        playCardSound(index);
    } else {
        playSystemSound(QStringLiteral("_swipe1.wav"));
        LastSoundFile.clear();
        imgRepeat->hide();
    }
    FirstCard = index;
}

void GameForm::secondCardClicked(int index)
{
    if (index == FirstCard)
        return;
    SecondCard = index;
    ++TriesSinceShuffle;
    showFace(index, 2);
    if (isSoundCard(index) && m_context.state.TimedGame)
        TimeDisplay->setEnabled(false);
    OmegaWave1.ForcePlay = true;
    if (isSoundCard(index)) {
        playCardSound(index);
    } else {
        if (!m_deck.isPair(index, FirstCard))
            playSystemSound(QStringLiteral("_swipe2.wav"));
        LastSoundFile.clear();
        imgRepeat->hide();
    }
    OmegaWave1.ForcePlay = false;
    OmegaWave1.WaveFile = m_context.systemSound(QStringLiteral("_silent.wav"));
    nextStep(Evaluate, 1);
    GameTimer->setEnabled(true);
    setCardsEnabled(false);
    CanStopSound = 1;
}

void GameForm::showFace(int index, int soundCardEntry)
{
    const QByteArray& type = m_deck.card(index).type;
    if (type == "T") {
        card[index]->setPicture(BackgroundPics.image(5));
        txtCard[index]->setText(faceText(m_deck.card(index).content));
        txtCard[index]->show();
        txtCard[index]->raise();
    } else if (type == "P") {
        card[index]->setPicture(pictureFace(index));
    } else if (type == "S") {
        card[index]->setPicture(ImageList1.image(1));
        SoundFrame = 1;
        SoundCards[soundCardEntry] = index;
        SoundAnimTimer->setEnabled(true);
    }
}

QPixmap GameForm::pictureFace(int index)
{
    const QString path = gamesetPath(m_deck.card(index).content);
    QPixmap picture;
    if (!path.isEmpty())
        picture.load(path);
    if (picture.isNull()) {
        if (m_missingPicture.isNull())
            m_missingPicture = missingPictureFace();
        return m_missingPicture;
    }
    return picture.scaled(CardPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void GameForm::playCardSound(int index)
{
    const QString path = gamesetPath(m_deck.card(index).content);
    if (path.isEmpty()) {
        // A sound that is not in the gameset folder is silence, like any unplayable sound.
        OmegaWave1.StopWave();
        LastSoundFile.clear();
        imgRepeat->hide();
        return;
    }
    play(path);
    LastSoundFile = path;
    imgRepeat->show();
}

// The steps of a turn

void GameForm::gameTimerTick()
{
    switch (TimerFunction) {
    case Evaluate:
        evaluateTurn();
        break;
    case TakePairOff:
        takePairOff();
        break;
    case AfterMatch:
        afterMatch();
        break;
    case TurnBack:
        turnBack();
        break;
    case AfterMiss:
        afterMiss();
        break;
    case LayOutAgain:
        layOutAgain();
        break;
    case NextTurn:
        openNextTurn();
        break;
    case GameOver:
        endGame();
        break;
    case TimeUp:
        endTimedGame();
        break;
    default:
        GameTimer->setEnabled(false);
        break;
    }
}

void GameForm::nextStep(Step step, int intervalMs)
{
    TimerFunction = step;
    GameTimer->setInterval(intervalMs);
}

void GameForm::evaluateTurn()
{
    const bool probePlayed = OmegaWave1.PlayWave();
    // Wait while the second card's sound plays; a probe that cannot play at all must not hold
    // the turn once the sound is over.
    if (isSoundCard(SecondCard) && !probePlayed && m_context.sound.isPlaying())
        return;
    GameState& state = m_context.state;
    CanStopSound = 0;
    OmegaWave1.ForcePlay = true;
    if (state.TimedGame)
        startCountdown();

    if (m_deck.isPair(SecondCard, FirstCard)) {
        for (const int index : {FirstCard, SecondCard}) {
            if (state.CardMissCounts[index] == 0)
                state.CardMissCounts[index] = 1;
        }
        ++state.PlayerMatches[state.CurrentPlayer];
        if (state.PlayerMatches[1] == m_pairCount && state.PlayerCount == 1)
            TimeDisplay->setEnabled(false);
        playSystemSound(MatchSounds[MatchStreak]);
        if (MatchStreak < 5)
            ++MatchStreak;
        nextStep(TakePairOff, 600);
    } else {
        ++state.CardMissCounts[FirstCard];
        ++state.CardMissCounts[SecondCard];
        MatchStreak = 1;
        nextStep(TurnBack, isSoundCard(SecondCard) ? 1 : 800);
        setCardsEnabled(false);
    }
}

void GameForm::takePairOff()
{
    GameState& state = m_context.state;
    for (const int index : {SecondCard, FirstCard}) {
        card[index]->hide();
        card[index]->setEnabled(false);
        txtCard[index]->hide();
    }
    Label4->setText(QString::number(state.PlayerMatches[state.CurrentPlayer]));
    stopSoundAnimation();
    playSystemSound(QStringLiteral("_match2.wav"));
    FirstCard = SecondCard = 0;
    int found = 0;
    for (int player = 1; player <= GameState::MaxPlayers; ++player)
        found += state.PlayerMatches[player];
    if (found == m_pairCount)
        nextStep(GameOver, 600);
    else
        nextStep(AfterMatch, reshuffleDue() ? 900 : 100);
}

void GameForm::afterMatch()
{
    if (reshuffleDue())
        ReShuffleCards();
    else
        nextStep(NextTurn, 1);
}

void GameForm::turnBack()
{
    renewCardCover();
    for (const int index : {SecondCard, FirstCard}) {
        card[index]->setPicture(CardCover);
        card[index]->show();
        txtCard[index]->hide();
    }
    playSystemSound(QStringLiteral("_miss.wav"));
    FirstCard = SecondCard = 0;
    stopSoundAnimation();
    nextStep(AfterMiss, m_context.state.PlayerCount > 1 ? 300 : 20);
}

void GameForm::afterMiss()
{
    const bool severalPlayers = m_context.state.PlayerCount > 1;
    if (reshuffleDue()) {
        if (severalPlayers)
            ChangePlayerAfterShuffle = true;
        ReShuffleCards();
        return;
    }
    if (severalPlayers) {
        ChangePlayer();
        nextStep(NextTurn, 600);
    } else {
        nextStep(NextTurn, 1);
    }
}

void GameForm::ReShuffleCards()
{
    QList<int> places;
    for (int i = 1; i <= cardCount(); ++i) {
        if (isOnBoard(i)) {
            places.append(i);
            card[i]->hide();
        }
    }
    m_gathered = m_deck.gather(places);
    labReShuffle->show();
    labReShuffle->raise();
    nextStep(LayOutAgain, ChangePlayerAfterShuffle ? 1300 : 800);
    playSystemSound(QStringLiteral("_reshuff.wav"));
}

void GameForm::layOutAgain()
{
    labReShuffle->hide();
    for (int i = 1; i <= cardCount(); ++i) {
        m_deck.clear(i);
        card[i]->setEnabled(false);
    }
    renewCardCover();
    for (const int place : m_deck.spread(m_gathered, m_random)) {
        card[place]->setPicture(CardCover);
        card[place]->show();
        card[place]->setEnabled(true);
    }
    m_gathered.clear();
    TriesSinceShuffle = 0;
    if (ChangePlayerAfterShuffle) {
        ChangePlayerAfterShuffle = false;
        ChangePlayer();
        nextStep(NextTurn, 600);
    } else {
        nextStep(NextTurn, 1);
    }
}

void GameForm::openNextTurn()
{
    for (int i = 1; i <= cardCount(); ++i) {
        if (isOnBoard(i))
            card[i]->setEnabled(true);
    }
    GameTimer->setEnabled(false);
}

bool GameForm::reshuffleDue() const
{
    return m_context.state.IntermittentShuffle && TriesSinceShuffle == 10;
}

// Players, countdown and the end

void GameForm::ChangePlayer()
{
    GameState& state = m_context.state;
    const int players = std::clamp<int>(state.PlayerCount, 1, GameState::MaxPlayers);
    ++state.CurrentPlayer;
    if (state.CurrentPlayer > players)
        state.CurrentPlayer = 1;
    Label2->setText((state.TimedGame ? QStringLiteral("HURRY, ") : QStringLiteral("Go, ")) +
                    state.PlayerNames[state.CurrentPlayer]);
    Label4->setText(QString::number(state.PlayerMatches[state.CurrentPlayer]));
    playSystemSound(QStringLiteral("_chng.wav"));
    MatchStreak = 1;
}

void GameForm::startCountdown()
{
    // A running countdown keeps its phase: starting it again must not restart the second.
    if (!TimeDisplay->isEnabled())
        TimeDisplay->setEnabled(true);
}

void GameForm::timeDisplayTick()
{
    const CountdownTick tick = countdownTick(labTimeDisplay->text());
    labTimeDisplay->setText(tick.text);
    if (tick.timeUp) {
        TimeDisplay->setEnabled(false);
        GameTimer->setEnabled(false);
        playSystemSound(QStringLiteral("_time.wav"));
        setCardsEnabled(false);
        nextStep(TimeUp, 1600);
        GameTimer->setEnabled(true);
        return;
    }
    if (tick.warn) {
        const bool forcePlay = OmegaWave1.ForcePlay;
        OmegaWave1.ForcePlay = false;
        playSystemSound(QStringLiteral("_warn1.wav"));
        OmegaWave1.ForcePlay = forcePlay;
    }
}

void GameForm::endGame()
{
    const GameState& state = m_context.state;
    GameInProgress = false;
    GameTimer->setEnabled(false);
    if (state.PlayerCount > 1)
        m_context.screens.showStatsForm();
    else if (state.TimedGame)
        m_context.screens.showTimedGameForm();
    else
        m_context.screens.showOneStatForm();
    close();
}

void GameForm::endTimedGame()
{
    GameInProgress = false;
    GameTimer->setEnabled(false);
    m_context.screens.showTimedGameForm();
    close();
}

void GameForm::closeEvent(QCloseEvent* event)
{
    if (GameInProgress)
        OmegaWave1.StopWave();
    for (auto* timer : {Timer1.get(), GameTimer.get(), TimeDisplay.get(), SoundAnimTimer.get()})
        timer->setEnabled(false);
    m_closed = true;
    QMainWindow::closeEvent(event);
}

void GameForm::exitClicked()
{
    if (!m_context.services.messages.askYesNo(QStringLiteral("Are you sure you want to exit?")))
        return;
    OmegaWave1.StopWave();
    close();
}

// Sound cards and keys

void GameForm::soundAnimTick()
{
    if (++SoundFrame > 12)
        SoundFrame = 1;
    for (const int index : {SoundCards[1], SoundCards[2]}) {
        if (index > 0)
            card[index]->setPicture(ImageList1.image(SoundFrameOrder[SoundFrame]));
    }
}

void GameForm::stopSoundAnimation()
{
    SoundCards = {};
    SoundAnimTimer->setEnabled(false);
}

void GameForm::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Escape)
        stopClicked();
    else if (key == Qt::Key_R)
        repeatClicked();
    else
        QMainWindow::keyPressEvent(event);
}

void GameForm::stopClicked()
{
    if (CanStopSound > 0)
        OmegaWave1.ForcePlay = true;
}

void GameForm::repeatClicked()
{
    if (imgRepeat->isHidden())
        return;
    play(LastSoundFile);
}

// Helpers

void GameForm::play(const QString& path)
{
    OmegaWave1.WaveFile = path;
    OmegaWave1.PlayWave();
}

void GameForm::playSystemSound(const QString& name)
{
    play(m_context.systemSound(name));
}

QString GameForm::gamesetPath(const QByteArray& name) const
{
    const platform::Services& services = m_context.services;
    QString folder = records::resolveInFolder(services.programFolder, m_context.state.GameDir);
    if (folder.isEmpty())
        folder = services.inProgramFolder(m_context.state.GameDir);
    return records::resolveInFolder(folder, records::displayText(name));
}

void GameForm::setCardsEnabled(bool enabled)
{
    for (int i = 1; i <= cardCount(); ++i)
        card[i]->setEnabled(enabled);
}

bool GameForm::isTurnRunning() const
{
    return GameTimer->isEnabled();
}

bool GameForm::isOnBoard(int index) const
{
    return !card[index]->isHidden();
}

bool GameForm::isSoundCard(int index) const
{
    return m_deck.card(index).type == "S";
}

int GameForm::partnerOnBoard(int place) const
{
    const int partner = m_deck.partnerOf(place);
    return partner > 0 && isOnBoard(partner) && isOnBoard(place) ? partner : 0;
}
