#include "game/launcher/introform.h"

#include "artwork/artwork.h"
#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "game/help/opentexteditor.h"
#include "game/launcher/checkgameset.h"
#include "platform/twips.h"
#include "records/categories.h"
#include "records/preferences.h"
#include "widgets/accessibility.h"
#include "widgets/captionfit.h"
#include "widgets/dropdownlist.h"
#include "widgets/fitlabel.h"
#include "widgets/focusring.h"
#include "widgets/menus.h"
#include "widgets/placement.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

namespace
{

constexpr int SmallGame = 0;
constexpr int MediumGame = 1;
constexpr int LargeGame = 2;
constexpr int MediumWidthTwips = 12000;
constexpr int LargeWidthTwips = 15360;
constexpr int MaxNameLength = 25;
constexpr int TimeStepSeconds = 15;
constexpr int MinTimeSeconds = 15;
constexpr int MaxTimeSeconds = 5 * 60;
constexpr int StartWaitMs = 800;

// The screen's font sizes in points, drawn in pixels at 96 dots per inch so that text keeps
// its size relative to the controls, which are placed in pixels.
constexpr double FontPoints = 13.5;
constexpr double TaglinePoints = 9.75;

// After this many boxes for invalid category statements, one box says how many more were
// skipped.
constexpr qsizetype MaxInvalidCategoryBoxes = 10;

QFont screenFont(double points)
{
    QFont font = platform::screenFont(points);
    font.setPixelSize(qRound(points * 96 / 72));
    return font;
}

// The launcher's labels measure their captions in whole pixels, as a QLabel lays them out.
widgets::FitLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect place)
{
    auto* label = new widgets::FitLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setMeasure(platform::TextMeasure::WholePixels);
    label->setGeometry(place);
    return label;
}

// A bordered label that shows one of the screen's settings.
widgets::FitLabel* makeBoxLabel(QWidget* parent, const char* name, const QString& text, QRect place)
{
    widgets::FitLabel* label = makeLabel(parent, name, text, place);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

widgets::DropDownList* makeList(QWidget* parent, const char* name, const QStringList& entries,
                                QRect place)
{
    auto* list = new widgets::DropDownList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(entries);
    list->setGeometry(place);
    return list;
}

QString autoShuffleText(bool on)
{
    return on ? game::texts::On : game::texts::Off;
}

// The player's name as the game shows it: never empty, at most 25 characters.
QString playerName(const QString& typed, int player)
{
    if (typed.isEmpty())
        return QString(game::texts::DefaultPlayerName).arg(player);
    QString name = typed.left(MaxNameLength);
    if (name.size() == MaxNameLength && name.back().isHighSurrogate())
        name.chop(1);
    return name;
}

} // namespace

IntroForm::IntroForm(GameContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context), OmegaWave1(context.sound)
{
    // The background renders while the controls are made.
    artwork::prepare(artwork::Picture::LauncherBackground, QSize(ClientWidth, ClientHeight));
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("IntroForm"));
    setWindowTitle(game::texts::LauncherCaption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    createControls();
    createMenus();
    fitCaptions();
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    widgets::centreOnFirstShow(this);
}

void IntroForm::createControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(ClientWidth, ClientHeight);
    m_client->setFont(screenFont(FontPoints));
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);

    QWidget* c = m_client;
    Label2 =
        makeLabel(c, "Label2", game::texts::GameCaption, platform::fromTwips(120, 120, 9375, 375));
    Label2->setAlignment(Qt::AlignCenter);
    Label4 = makeLabel(c, "Label4", game::texts::Tagline, platform::fromTwips(120, 480, 9375, 255));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFont(screenFont(TaglinePoints));
    Label3 = makeLabel(c, "Label3", game::texts::GameSizeCaption,
                       platform::fromTwips(600, 1080, 1575, 375));
    Choose_Game_Type =
        makeList(c, "Choose_Game_Type",
                 {game::texts::SmallGame, game::texts::MediumGame, game::texts::LargeGame},
                 platform::fromTwips(2520, 960, 4575, 480));
    Choose_Game_Type->setCurrentIndex(-1);
    Label1 = makeLabel(c, "Label1", game::texts::CurrentGameCaption,
                       platform::fromTwips(360, 1680, 1935, 495));
    Choose_Category = makeList(c, "Choose_Category", {game::texts::ChooseCategory},
                               platform::fromTwips(2520, 1680, 4575, 480));
    cmdEdit = makeButton(c, "cmdEdit", game::texts::EditGameCaption,
                         platform::fromTwips(2520, 2280, 2055, 495));

    constexpr std::array<int, 5> rowTop{0, 4200, 4680, 5160, 5640};
    for (int i = 1; i <= 4; ++i) {
        const QByteArray suffix = QByteArray::number(i);
        labPlayer[i] = makeLabel(c, "labPlayer" + suffix, game::texts::PlayerWord,
                                 platform::fromTwips(3240, rowTop[i], 975, 375));
        labNum[i] = makeLabel(c, "labNum" + suffix, QString::number(i),
                              platform::fromTwips(4200, rowTop[i], 255, 375));
        labName[i] = makeLabel(c, "labName" + suffix, game::texts::NameCaption,
                               platform::fromTwips(4560, rowTop[i], 975, 375));
        Player[i] = new QLineEdit(QString(game::texts::DefaultPlayerName).arg(i), c);
        Player[i]->setObjectName("Player" + suffix);
        // The box holds no more than the game keeps, so no name is cut without warning.
        Player[i]->setMaxLength(MaxNameLength);
        Player[i]->setGeometry(platform::fromTwips(5760, rowTop[i], 3615, 495));
    }

    labPlayers = makeLabel(c, "labPlayers", game::texts::PlayersCaption,
                           platform::fromTwips(8040, 2760, 975, 375));
    cmdMinus =
        makeButton(c, "cmdMinus", QStringLiteral("-"), platform::fromTwips(7800, 3360, 495, 495));
    labCounter = makeBoxLabel(c, "labCounter", QString::number(m_playerCount),
                              platform::fromTwips(8280, 3360, 495, 495));
    cmdPlus =
        makeButton(c, "cmdPlus", QStringLiteral("+"), platform::fromTwips(8760, 3360, 495, 495));

    cmdTimedGame = makeButton(c, "cmdTimedGame", game::texts::TimeGameCaption,
                              platform::fromTwips(720, 4680, 1695, 495));
    // Pressed while the timed game is on; screen readers hear it as checked.
    cmdTimedGame->setCheckable(true);
    cmdTimeMinus = makeButton(c, "cmdTimeMinus", QStringLiteral("-"),
                              platform::fromTwips(720, 5280, 495, 495));
    labTimeGame = makeBoxLabel(c, "labTimeGame", records::timeLimitText(m_timeLimitSeconds),
                               platform::fromTwips(1200, 5280, 735, 495));
    cmdTimePlus = makeButton(c, "cmdTimePlus", QStringLiteral("+"),
                             platform::fromTwips(1920, 5280, 495, 495));
    for (QWidget* control :
         {static_cast<QWidget*>(cmdTimeMinus), static_cast<QWidget*>(labTimeGame),
          static_cast<QWidget*>(cmdTimePlus)}) {
        control->setEnabled(false);
        control->setVisible(false);
    }

    cmdAutoShuffle = makeButton(c, "cmdAutoShuffle", game::texts::ShuffleCaption,
                                platform::fromTwips(240, 6480, 2655, 495));
    labAutoShuffle = makeBoxLabel(c, "labAutoShuffle", autoShuffleText(false),
                                  platform::fromTwips(2880, 6480, 735, 495));
    cmdBeginGame = makeButton(c, "cmdBeginGame", game::texts::BeginGameCaption,
                              platform::fromTwips(6960, 6360, 2415, 615));

    QPalette palette = m_client->palette();
    palette.setBrush(QPalette::Window,
                     artwork::picture(artwork::Picture::LauncherBackground, m_client->size()));
    m_client->setPalette(palette);

    connect(Choose_Category, &widgets::DropDownList::chosen, this, &IntroForm::categoryChosen);
    connect(Choose_Game_Type, &widgets::DropDownList::chosen, this, &IntroForm::gameTypeChosen);
    for (widgets::DropDownList* list : {Choose_Category, Choose_Game_Type})
        connect(list, &widgets::DropDownList::droppedDown, this,
                [this] { playSound("_click1.wav"); });
    connect(cmdAutoShuffle, &QPushButton::clicked, this, &IntroForm::autoShuffleClicked);
    connect(cmdPlus, &QPushButton::clicked, this, &IntroForm::plusClicked);
    connect(cmdMinus, &QPushButton::clicked, this, &IntroForm::minusClicked);
    connect(cmdTimedGame, &QPushButton::clicked, this, &IntroForm::timedGameClicked);
    connect(cmdTimePlus, &QPushButton::clicked, this,
            [this] { timeLimitClicked(TimeStepSeconds); });
    connect(cmdTimeMinus, &QPushButton::clicked, this,
            [this] { timeLimitClicked(-TimeStepSeconds); });
    connect(cmdBeginGame, &QPushButton::clicked, this, &IntroForm::beginGameClicked);
    connect(cmdEdit, &QPushButton::clicked, this, &IntroForm::editClicked);
    makeKeyboardReachable();
}

// Tab goes down the screen: the lists, the players, the options, Begin Game; Enter presses the
// focused button; the focused control is ringed, the game size first. Screen readers hear each
// control by its caption.
void IntroForm::makeKeyboardReachable()
{
    widgets::showFocusRing(this);
    Choose_Game_Type->setFocus();
    widgets::setTabOrder({Choose_Game_Type, Choose_Category, cmdEdit, cmdMinus, cmdPlus, Player[1],
                          Player[2], Player[3], Player[4], cmdTimedGame, cmdTimeMinus, cmdTimePlus,
                          cmdAutoShuffle, cmdBeginGame});
    widgets::pressOnEnter(m_client);
    // A list's name is its entry; its caption is its label.
    Label3->setBuddy(Choose_Game_Type);
    Label1->setBuddy(Choose_Category);
    for (int i = 1; i <= 4; ++i)
        Player[i]->setAccessibleName(QString(game::texts::PlayerNameBox).arg(i));
    labPlayers->setBuddy(labCounter);
    cmdMinus->setAccessibleDescription(game::texts::FewerPlayers);
    cmdPlus->setAccessibleDescription(game::texts::MorePlayers);
    cmdTimeMinus->setAccessibleDescription(game::texts::ShorterTime);
    cmdTimePlus->setAccessibleDescription(game::texts::LongerTime);
}

void IntroForm::createMenus()
{
    QMenu* file = widgets::addFileMenu(menuBar());
    mnuEdit = widgets::addEntry(file, "mnuEdit", game::texts::EditGameCaption);
    connect(mnuEdit, &QAction::triggered, this, &IntroForm::editClicked);
    mnuExit = widgets::addExitEntry(file);
    connect(mnuExit, &QAction::triggered, this, &IntroForm::exitClicked);

    QMenu* help = widgets::addHelpMenu(menuBar());
    mnuHowTo = widgets::addHowToPlayEntry(help);
    connect(mnuHowTo, &QAction::triggered, this, &IntroForm::howToClicked);
    mnuHelpAbout = widgets::addAboutEntry(help, "mnuHelpAbout");
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { m_context.screens.showHelpAbout(); });
}

void IntroForm::fitCaptions()
{
    for (QPushButton* button : m_client->findChildren<QPushButton*>())
        widgets::fitCaption(button);
    widgets::fitCaption(Choose_Game_Type);
    // The categories come later; the list is as wide as the size list, so take its font.
    Choose_Category->setFont(Choose_Game_Type->font());
}

bool IntroForm::load()
{
    for (int i = 2; i <= 4; ++i)
        setRowVisible(i, false);
    // The flags follow the buttons, which start off; only the preferences switch them on.
    m_context.state.TimedGame = false;
    m_context.state.IntermittentShuffle = false;

    if (!LoadPreferences() || !ReadCategories())
        return false;
    m_context.state.CategoryDirs[0].clear();
    if (m_savedCategoryIndex >= Choose_Category->count() || m_savedCategoryIndex <= 0)
        m_savedCategoryIndex = 0;
    Choose_Category->select(m_savedCategoryIndex);
    widgets::fitCaption(Choose_Category);
    return true;
}

bool IntroForm::LoadPreferences()
{
    m_preferencesPath =
        m_context.services.files.pathIn(m_context.services.programFolder, records::PreferencesName);
    const std::optional<records::PreferencesFile> file =
        records::loadPreferences(m_preferencesPath);
    if (!file) {
        m_context.services.messages.error(game::texts::PreferencesMissing, game::texts::ErrorTitle);
        endProgram();
        return false;
    }
    m_preferences = *file;
    for (const records::PreferenceSetting& setting : m_preferences.settings)
        applySetting(setting);
    return true;
}

void IntroForm::applySetting(const records::PreferenceSetting& setting)
{
    using Key = records::PreferenceSetting::Key;
    switch (setting.key) {
    case Key::Catgy:
        m_savedCategoryIndex = setting.number;
        break;
    case Key::Gsize:
        Choose_Game_Type->select(setting.number);
        break;
    case Key::Inter:
        setAutoShuffle(true);
        break;
    case Key::Timed:
        setTimedMode(true);
        break;
    case Key::Gtime:
        setTimeLimit(records::timeLimitSeconds(setting.value));
        break;
    case Key::Plyrs:
        // A timed game has one player, whatever a later record says.
        if (!isTimedMode())
            setPlayerCount(setting.number);
        break;
    case Key::Plyr1:
    case Key::Plyr2:
    case Key::Plyr3:
    case Key::Plyr4:
        Player[int(setting.key) - int(Key::Plyr1) + 1]->setText(setting.value);
        break;
    }
}

bool IntroForm::ReadCategories()
{
    platform::Services& services = m_context.services;
    const std::optional<records::CategoryIndex> index = records::loadCategoryIndex(
        services.files.pathIn(services.programFolder, records::CategoryIndexName));
    if (!index) {
        services.messages.error(game::texts::CategoryIndexMissing, game::texts::ShortErrorTitle);
        endProgram();
        return false;
    }
    // One box for each of the first few invalid statements, then one box for the rest.
    const qsizetype invalid = index->invalidStatements.size();
    for (qsizetype i = 0; i < std::min(invalid, MaxInvalidCategoryBoxes); ++i)
        services.messages.information(game::texts::InvalidCategory, game::texts::IndexErrorTitle);
    if (invalid > MaxInvalidCategoryBoxes)
        services.messages.information(
            QString(game::texts::MoreInvalidCategories).arg(invalid - MaxInvalidCategoryBoxes),
            game::texts::IndexErrorTitle);

    GameState& state = m_context.state;
    state.CategoryCount = 0;
    for (const records::Category& category : index->categories) {
        ++state.CategoryCount;
        Choose_Category->addItem(category.displayName());
        state.CategoryNames[state.CategoryCount] = category.displayName();
        state.CategoryDirs[state.CategoryCount] = category.dirName();
    }
    if (state.CategoryCount > 0)
        return true;

    services.messages.error(game::texts::NoValidCategory, game::texts::IndexErrorTitle);
    services.messages.information(game::texts::InstallerWillRun,
                                  game::texts::IndexInformationTitle);
    if (!services.processes.startDetached(services.inProgramFolder(game::texts::InstallerProgram)))
        services.messages.error(game::texts::CategoryIndexMissing, game::texts::ShortErrorTitle);
    endProgram();
    return false;
}

void IntroForm::endProgram()
{
    m_context.services.programEnd.endNow();
}

bool IntroForm::SavePreferences()
{
    records::CurrentPreferences current;
    current.category = Choose_Category->currentIndex();
    current.gameSize = Choose_Game_Type->currentIndex();
    current.autoShuffle = autoShuffleText(m_context.state.IntermittentShuffle);
    current.timedGame = m_context.state.TimedGame;
    current.timeLimit = records::timeLimitText(m_timeLimitSeconds);
    current.playerCount = QString::number(m_playerCount);
    for (int i = 1; i <= 4; ++i)
        current.playerNames[i - 1] = Player[i]->text();
    return records::writePreferences(m_preferencesPath, m_preferences, current);
}

void IntroForm::playSound(const char* name)
{
    OmegaWave1.WaveFile = m_context.systemSound(QString::fromLatin1(name));
    OmegaWave1.PlayWave();
}

void IntroForm::categoryChosen(int index)
{
    GameState& state = m_context.state;
    const QString& dir = state.CategoryDirs[index];
    state.GameFile = dir + u'/' + dir + QStringLiteral(".twd");
    state.GameDir = dir;
    state.CategoryName = state.CategoryNames[index];
    playSound("_click2.wav");
}

void IntroForm::gameTypeChosen(int)
{
    platform::Services& services = m_context.services;
    const int width = services.display.screenWidthTwips();
    if (width < MediumWidthTwips && Choose_Game_Type->currentIndex() == MediumGame) {
        services.messages.information(game::texts::MediumTooLarge, game::texts::InformationTitle);
        Choose_Game_Type->select(SmallGame);
    }
    if (width < LargeWidthTwips && Choose_Game_Type->currentIndex() == LargeGame) {
        services.messages.information(game::texts::LargeTooLarge, game::texts::InformationTitle);
        Choose_Game_Type->select(width >= MediumWidthTwips ? MediumGame : SmallGame);
    }
    playSound("_click2.wav");
}

void IntroForm::autoShuffleClicked()
{
    const bool on = !m_context.state.IntermittentShuffle;
    setAutoShuffle(on);
    playSound(on ? "_click1.wav" : "_click2.wav");
}

void IntroForm::setAutoShuffle(bool on)
{
    m_context.state.IntermittentShuffle = on;
    labAutoShuffle->setText(autoShuffleText(on));
}

void IntroForm::plusClicked()
{
    if (isTimedMode() || m_playerCount >= GameState::MaxPlayers)
        return;
    setPlayerCount(m_playerCount + 1);
    playSound("_click3.wav");
}

void IntroForm::minusClicked()
{
    if (m_playerCount < 2)
        return;
    setPlayerCount(m_playerCount - 1);
    playSound("_click4.wav");
}

// The counter shows `count`, and the rows of players 2 to `count` are shown.
void IntroForm::setPlayerCount(int count)
{
    m_playerCount = count;
    labCounter->setText(QString::number(count));
    for (int i = 2; i <= GameState::MaxPlayers; ++i)
        setRowVisible(i, i <= count);
}

void IntroForm::timedGameClicked()
{
    const bool on = !isTimedMode();
    setTimedMode(on);
    playSound(on ? "_click1.wav" : "_click2.wav");
}

void IntroForm::setTimedMode(bool on)
{
    for (QWidget* control :
         {static_cast<QWidget*>(cmdTimePlus), static_cast<QWidget*>(cmdTimeMinus),
          static_cast<QWidget*>(labTimeGame)}) {
        control->setEnabled(on);
        control->setVisible(on);
    }
    m_context.state.TimedGame = on;
    cmdTimedGame->setChecked(on);
    if (on)
        setPlayerCount(1);
    for (QWidget* control : {static_cast<QWidget*>(labCounter), static_cast<QWidget*>(labPlayers),
                             static_cast<QWidget*>(cmdPlus), static_cast<QWidget*>(cmdMinus)}) {
        control->setEnabled(!on);
        control->setVisible(!on);
    }
}

void IntroForm::timeLimitClicked(int stepSeconds)
{
    const int seconds = m_timeLimitSeconds;
    if (stepSeconds > 0 ? seconds >= MaxTimeSeconds : seconds <= MinTimeSeconds)
        return;
    setTimeLimit(seconds + stepSeconds);
    playSound(stepSeconds > 0 ? "_click3.wav" : "_click4.wav");
}

void IntroForm::setTimeLimit(int seconds)
{
    m_timeLimitSeconds = seconds;
    labTimeGame->setText(records::timeLimitText(seconds));
}

void IntroForm::beginGameClicked()
{
    GameState& state = m_context.state;
    for (int i = 1; i <= 4; ++i) {
        state.PlayerNames[i] = playerName(Player[i]->text(), i);
        state.PlayerMatches[i] = 0;
    }
    state.PlayerCount = std::int16_t(m_playerCount);
    const int size = Choose_Game_Type->currentIndex();
    state.PairCount = size == SmallGame ? 10 : size == MediumGame ? 15 : 21;

    if (Choose_Category->currentIndex() == 0) {
        m_context.services.messages.error(game::texts::NoGameSelected, game::texts::ErrorTitle);
        m_beginGame = false;
    } else {
        m_beginGame = true;
        m_beginGame = CheckGameset(m_context.services, state);
    }
    if (!m_beginGame)
        return;

    // A file that cannot be written keeps its old settings whole; the game begins all the same.
    if (!SavePreferences())
        m_context.services.messages.error(game::texts::PreferencesNotSaved,
                                          game::texts::ErrorTitle);
    if (state.TimedGame) {
        state.TimeLimitText = records::timeLimitText(m_timeLimitSeconds);
        state.TimeDisplayText = state.TimeLimitText;
    }
    playSound("_start.wav");
    m_context.services.clock.busyWait(StartWaitMs);

    hide();
    m_context.screens.showGameForm();
    close();
}

// The editor takes over: the launcher closes without cutting the click.
void IntroForm::editClicked()
{
    playSound("_click2.wav");
    m_handedOver = true;
    hide();
    m_context.screens.showEditForm();
    close();
}

void IntroForm::exitClicked()
{
    if (m_context.services.messages.askYesNo(game::texts::AskExit, game::texts::ProgramTitle))
        close();
}

void IntroForm::howToClicked()
{
    OpenInTextEditor(m_context, game::texts::HelpFile);
}

bool IntroForm::isTimedMode() const
{
    return m_context.state.TimedGame;
}

void IntroForm::setRowVisible(int player, bool visible)
{
    labPlayer[player]->setVisible(visible);
    labNum[player]->setVisible(visible);
    labName[player]->setVisible(visible);
    Player[player]->setVisible(visible);
}

void IntroForm::closeEvent(QCloseEvent* event)
{
    if (!m_handedOver)
        OmegaWave1.StopWave();
    QMainWindow::closeEvent(event);
}
