// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/launcher/introform.h"

#include "artwork/artwork.h"
#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "sound/speechprogram.h"
#include "sound/speechrenderer.h"
#include "game/help/opentexteditor.h"
#include "game/launcher/checkgameset.h"
#include "game/launcher/launcherlog.h"
#include "game/launcher/launchermodel.h"
#include "game/launcher/seatchoice.h"
#include "learning/gamerecord.h"
#include "platform/language.h"
#include "platform/twips.h"
#include "records/categories.h"
#include "records/gameset.h"
#include "records/preferences.h"
#include "records/recordfile.h"
#include "records/settings.h"
#include "widgets/accessibility.h"
#include "widgets/captionfit.h"
#include "widgets/dropdownlist.h"
#include "widgets/fitlabel.h"
#include "widgets/focusring.h"
#include "widgets/menus.h"
#include "widgets/placement.h"

#include <QSignalBlocker>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCompleter>
#include <QAbstractItemView>
#include <QStringListModel>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <algorithm>

namespace
{

// Runs the launcher window, in which a category, a game size, the players and the options are
// chosen before a game begins. The constructor builds the controls and menus; load() then reads
// preferences, categories and settings, and returns false once the end of the program has been
// asked for. Handlers change m_model first and then call showSettings(), which copies the model to
// the controls, so the model holds the choices and the widgets only show them. beginGameClicked()
// checks the gameset, hands the choices to the shared game state and gives way to the game window.
constexpr int StartWaitMs = 800;

// The screen's font sizes in points, drawn in pixels at 96 dots per inch so that text keeps
// its size relative to the controls, which are placed in pixels.
constexpr double FontPoints = 13.5;
constexpr double TaglinePoints = 9.75;

// After this many boxes for invalid category statements, one box says how many more were
// skipped.
constexpr qsizetype MaxInvalidCategoryBoxes = 10;

// The pixel size replaces the point size set by platform::screenFont(): 13.5 points become 13.5 *
// 96 / 72 = 18 pixels, and 9.75 points become 13.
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
    // A label does not paint its background by itself; without this the white set below would not
    // show and the launcher's picture would lie behind the text.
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

// A caption is fitted again only when it changes.
void showText(widgets::FitLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

QString autoShuffleText(bool on)
{
    return on ? game::texts::On : game::texts::Off;
}

} // namespace

// Builds the window but reads no file; that is left to load(). The captions can be fitted only
// when the controls exist.
IntroForm::IntroForm(GameContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context), OmegaWave1(context.sound), m_model(context.state)
{
    // The background renders while the controls are made.
    artwork::prepare(artwork::Picture::LauncherBackground, QSize(ClientWidth, ClientHeight));
    // The window deletes itself after it is closed, so a pointer to it must not be used once
    // close() has taken effect.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("IntroForm"));
    setWindowTitle(game::texts::LauncherCaption);
    // CustomizeWindowHint switches off the default decorations, so the title, system menu and
    // close button have to be named; no minimise or maximise button is asked for, in keeping with
    // the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    createControls();
    createMenus();
    fitCaptions();
    // The menu bar takes its height from the window, so that height is added; otherwise the client
    // area would lose its lowest rows. The menus must be in place by now for the hint to count
    // them.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    widgets::centreOnFirstShow(this);
}

// Makes the controls from top to bottom, then connects them. The name boxes come before
// createSeatChoices() and offerKnownNames(), which both attach to them, and all the controls come
// before makeKeyboardReachable(), which puts them in tab order.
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
    // A combo box selects its first entry by itself when entries are added. With -1 no size is
    // chosen until a preference or the user chooses one.
    Choose_Game_Type->setCurrentIndex(-1);
    Label1 = makeLabel(c, "Label1", game::texts::CurrentGameCaption,
                       platform::fromTwips(360, 1680, 1935, 495));
    // Row 0 is the prompt, not a category. ReadCategories() appends the categories after it, so
    // the row of a category equals its number in the game state, and 0 stands for no choice.
    Choose_Category = makeList(c, "Choose_Category", {game::texts::ChooseCategory},
                               platform::fromTwips(2520, 1680, 4575, 480));
    cmdEdit = makeButton(c, "cmdEdit", game::texts::EditGameCaption,
                         platform::fromTwips(2520, 2280, 2055, 495));

    // Entry 0 is a filler, so that players 1 to 4 index the arrays directly. The rows lie 480
    // twips apart, which is 32 pixels at 15 twips to the pixel.
    constexpr std::array<int, 5> rowTop{0, 4200, 4680, 5160, 5640};
    for (int i = 1; i <= 4; ++i) {
        const QByteArray suffix = QByteArray::number(i);
        labPlayer[i] = makeLabel(c, "labPlayer" + suffix, game::texts::PlayerWord,
                                 platform::fromTwips(3240, rowTop[i], 975, 375));
        // A word as wide as the label would run into the number beside it ("Jugador1"): it
        // keeps a blank's width clear, which the English word never reaches.
        labPlayer[i]->setInnerMargins(QMargins(0, 0, platform::fromTwips(60), 0));
        labNum[i] = makeLabel(c, "labNum" + suffix, QString::number(i),
                              platform::fromTwips(4200, rowTop[i], 255, 375));
        labName[i] = makeLabel(c, "labName" + suffix, game::texts::NameCaption,
                               platform::fromTwips(4560, rowTop[i], 975, 375));
        Player[i] = new QLineEdit(m_model.typedName(i), c);
        Player[i]->setObjectName("Player" + suffix);
        // The box holds no more than the game keeps, so no name is cut without warning.
        Player[i]->setMaxLength(LauncherModel::MaxNameLength);
        // Connected after the box has received its first text, so that filling it is not reported
        // to the model as typing. From here on each change reaches the model at once, and no
        // handler needs to collect the names.
        connect(Player[i], &QLineEdit::textChanged, this,
                [this, i](const QString& name) { m_model.setNameInBox(i, name); });
        Player[i]->setGeometry(platform::fromTwips(5760, rowTop[i], 3615, 495));
    }

    createSeatChoices();
    offerKnownNames();

    // Reaching to the name boxes' right edge: room for a longer caption in another language.
    labPlayers = makeLabel(c, "labPlayers", game::texts::PlayersCaption,
                           platform::fromTwips(8040, 2760, 1335, 375));
    cmdMinus =
        makeButton(c, "cmdMinus", QStringLiteral("-"), platform::fromTwips(7800, 3360, 495, 495));
    labCounter = makeBoxLabel(c, "labCounter", QString::number(m_model.playerCount()),
                              platform::fromTwips(8280, 3360, 495, 495));
    cmdPlus =
        makeButton(c, "cmdPlus", QStringLiteral("+"), platform::fromTwips(8760, 3360, 495, 495));

    cmdTimedGame = makeButton(c, "cmdTimedGame", game::texts::TimeGameCaption,
                              platform::fromTwips(720, 4680, 1695, 495));
    // Pressed while the timed game is on; screen readers hear it as checked.
    cmdTimedGame->setCheckable(true);
    cmdTimeMinus = makeButton(c, "cmdTimeMinus", QStringLiteral("-"),
                              platform::fromTwips(720, 5280, 495, 495));
    labTimeGame = makeBoxLabel(c, "labTimeGame", records::timeLimitText(m_model.timeLimitSeconds()),
                               platform::fromTwips(1200, 5280, 735, 495));
    cmdTimePlus = makeButton(c, "cmdTimePlus", QStringLiteral("+"),
                             platform::fromTwips(1920, 5280, 495, 495));
    // The time controls start hidden because the timed game starts off. showSettings() shows
    // either these or the player counter with its buttons, never both.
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

    // The client widget has the fixed size that was given to artwork::prepare() in the
    // constructor, so the picture asked for here is the one whose rendering was started there.
    // Another size here would make that early start useless.
    QPalette palette = m_client->palette();
    palette.setBrush(QPalette::Window,
                     artwork::picture(artwork::Picture::LauncherBackground, m_client->size()));
    m_client->setPalette(palette);

    connect(Choose_Category, &widgets::DropDownList::chosen, this, &IntroForm::categoryChosen);
    connect(Choose_Game_Type, &widgets::DropDownList::chosen, this, &IntroForm::gameTypeChosen);
    // Opening a list clicks with one sound here; the choice itself is answered with another by the
    // handlers connected above.
    for (widgets::DropDownList* list : {Choose_Category, Choose_Game_Type})
        connect(list, &widgets::DropDownList::droppedDown, this,
                [this] { playSound(sound::Sound::Click1); });
    connect(cmdAutoShuffle, &QPushButton::clicked, this, &IntroForm::autoShuffleClicked);
    connect(cmdPlus, &QPushButton::clicked, this, &IntroForm::plusClicked);
    connect(cmdMinus, &QPushButton::clicked, this, &IntroForm::minusClicked);
    connect(cmdTimedGame, &QPushButton::clicked, this, &IntroForm::timedGameClicked);
    connect(cmdTimePlus, &QPushButton::clicked, this,
            [this] { timeLimitClicked(LauncherModel::TimeStepSeconds); });
    connect(cmdTimeMinus, &QPushButton::clicked, this,
            [this] { timeLimitClicked(-LauncherModel::TimeStepSeconds); });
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
    // A buddy also makes an "&" in the label's text an access key, so these captions must not hold
    // a plain "&" that is meant to be read.
    Label1->setBuddy(Choose_Category);
    for (int i = 1; i <= 4; ++i)
        Player[i]->setAccessibleName(QString(game::texts::PlayerNameBox).arg(i));
    labPlayers->setBuddy(labCounter);
    cmdMinus->setAccessibleDescription(game::texts::FewerPlayers);
    cmdPlus->setAccessibleDescription(game::texts::MorePlayers);
    cmdTimeMinus->setAccessibleDescription(game::texts::ShorterTime);
    cmdTimePlus->setAccessibleDescription(game::texts::LongerTime);
}

// Entries that have a button as well, such as the editor's, share its handler, so both ways do the
// same. The language and voice entries get their check marks later from showOptions(), when load()
// has read the settings.
void IntroForm::createMenus()
{
    QMenu* file = widgets::addFileMenu(menuBar());
    mnuEdit = widgets::addEntry(file, "mnuEdit", game::texts::EditGameCaption);
    connect(mnuEdit, &QAction::triggered, this, &IntroForm::editClicked);
    mnuInstallFile = widgets::addEntry(file, "mnuInstallFile", game::texts::InstallFileEntry);
    connect(mnuInstallFile, &QAction::triggered, this, &IntroForm::installFileClicked);
    mnuPrintCards = widgets::addEntry(file, "mnuPrintCards", game::texts::PrintCardsEntry);
    connect(mnuPrintCards, &QAction::triggered, this, &IntroForm::printCardsClicked);
    mnuProgress = widgets::addEntry(file, "mnuProgress", game::texts::ProgressEntry);
    connect(mnuProgress, &QAction::triggered, this, [this] { m_context.screens.showProgress(); });
    mnuExit = widgets::addExitEntry(file);
    connect(mnuExit, &QAction::triggered, this, &IntroForm::exitClicked);

    QMenu* options = widgets::addOptionsMenu(menuBar());
    createLanguageMenu(options);
    createSpeechEntries(options);

    QMenu* help = widgets::addHelpMenu(menuBar());
    mnuHowTo = widgets::addHowToPlayEntry(help);
    connect(mnuHowTo, &QAction::triggered, this, &IntroForm::howToClicked);
    mnuHelpAbout = widgets::addAboutEntry(help, "mnuHelpAbout");
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { m_context.screens.showHelpAbout(); });
}

// Options > Language: the desktop's language or one the programs speak, kept in the settings
// file at once and used from the next start (the texts of open windows stay as they are).
void IntroForm::createLanguageMenu(QMenu* options)
{
    mnuLanguage = widgets::addMenu(options, "mnuLanguage", game::texts::LanguageMenu);
    mnuLanguage->setToolTip(game::texts::LanguageTip);
    mnuLanguage->setToolTipsVisible(true);
    // An action group is exclusive by default: checking one language unchecks the one before it.
    auto* group = new QActionGroup(mnuLanguage);
    auto addChoice = [&](const char* objectName, const QString& caption, const QString& code) {
        QAction* entry = widgets::addEntry(mnuLanguage, objectName, caption);
        entry->setCheckable(true);
        // showOptions() compares this code with the model's language to find the entry to check.
        entry->setData(code);
        entry->setToolTip(game::texts::LanguageTip);
        group->addAction(entry);
        // triggered() does not fire on setChecked(), so showOptions() can mark an entry without
        // choosing the language again and raising its message box.
        connect(entry, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    };
    addChoice("mnuLanguageDesktop", game::texts::DesktopLanguageEntry, QString());
    for (const platform::Language& language : platform::Languages) {
        const QByteArray objectName = QByteArray("mnuLanguage_") + language.code;
        addChoice(objectName.constData(), QString::fromUtf8(language.name),
                  QLatin1String(language.code));
    }
}

void IntroForm::createSpeechEntries(QMenu* options)
{
    mnuOptions = options;
    mnuReadAloud = widgets::addEntry(options, "mnuReadAloud", game::texts::ReadAloudEntry);
    mnuReadAloud->setCheckable(true);
    // toggled() fires on setChecked() as well as on a click, which is why showOptions() blocks
    // this entry's signals while it sets the mark.
    connect(mnuReadAloud, &QAction::toggled, this,
            [this](bool on) { reportSettingsKept(m_model.setReadAloud(on)); });
    mnuVoice = widgets::addMenu(options, "mnuVoice", game::texts::VoiceMenu);
    mnuVoice->setToolTipsVisible(true);
    auto* group = new QActionGroup(mnuVoice);
    for (const sound::SpeechVoice& voice : sound::SpeechVoices) {
        const QString name = QLatin1String(voice.name);
        // The object name is also the key to the entry: showOptions() and checkVoice() build the
        // same "mnuVoice_" name from a voice to find it. A change of the prefix must be made in
        // all three places.
        QAction* entry = widgets::addEntry(mnuVoice, (QByteArray("mnuVoice_") + voice.name).constData(),
                                           QString::fromUtf8(voice.language));
        entry->setCheckable(true);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, name] {
            reportSettingsKept(m_model.setVoice(name));
            checkVoice(name);
        });
    }
    // espeak-ng starts only when the menu is first opened, never with the launcher.
    connect(options, &QMenu::aboutToShow, this, &IntroForm::checkSpeechAvailable);
}

// The Options menu shows the settings file's choices.
void IntroForm::showOptions()
{
    for (QAction* entry : mnuLanguage->actions())
        entry->setChecked(entry->data().toString() == m_model.language());
    // Without the blocker, showing the stored choice would run the toggled() handler and hand the
    // choice back to the model as if the user had just made it. The blocker holds until the
    // function returns.
    const QSignalBlocker blocker(mnuReadAloud);
    mnuReadAloud->setChecked(m_model.isReadAloud());
    const QString voice = m_model.voice();
    for (QAction* entry : mnuVoice->actions())
        entry->setChecked(entry->objectName() == QStringLiteral("mnuVoice_") + voice);
}

// A choice the settings file could not take is said once a launcher: the next game uses it
// all the same.
void IntroForm::reportSettingsKept(LauncherModel::SettingsKept kept)
{
    // The flag covers both kinds of failure, so after a file that could not be read, a later one
    // that could not be saved stays silent. chooseLanguage() reports its own failures and neither
    // reads nor sets the flag.
    if (kept == LauncherModel::SettingsKept::Yes || m_settingsProblemShown)
        return;
    m_settingsProblemShown = true;
    const game::texts::Text& text = kept == LauncherModel::SettingsKept::NotRead
                                        ? game::texts::SettingsNotRead
                                        : game::texts::SettingsNotSaved;
    m_context.services.messages.error(QString(text).arg(QLatin1String(records::SettingsName)),
                                      game::texts::ErrorTitle);
}

// Runs each time the Options menu is about to open but does its work only the first time. Later
// checks come from choosing a voice and from beginning a game with reading aloud switched on.
void IntroForm::checkSpeechAvailable()
{
    if (m_speechChecked)
        return;
    m_speechChecked = true;
    checkVoice(m_model.voice());
}

// One short rendering: a voice that espeak-ng cannot read is greyed out with the reason, and so
// is reading aloud while that voice is chosen.
void IntroForm::checkVoice(const QString& voice)
{
    // An empty result means the voice can be used. Otherwise the fault names the package to blame
    // and may carry a reason, which goes on a second line of the tip.
    const std::optional<sound::SpeechFault> fault = sound::speechFault(voice);
    QString tip;
    if (fault) {
        tip = QString(game::texts::SpeechMissing).arg(fault->package);
        if (!fault->reason.isEmpty())
            tip += QLatin1Char('\n') + fault->reason;
    }
    // This is more than a look: beginGameClicked() reads the enabled state to decide whether the
    // game reads aloud. The check mark stays as it is, so the user's choice survives a voice that
    // does not work.
    mnuReadAloud->setEnabled(!fault);
    mnuReadAloud->setToolTip(tip);
    mnuOptions->setToolTipsVisible(true);
    // Without espeak-ng itself no voice is at fault.
    const bool voiceAtFault = fault && fault->package != QLatin1String(sound::SpeechProgramPackage);
    QAction* entry = mnuVoice->findChild<QAction*>(QStringLiteral("mnuVoice_") + voice);
    // There are three cases: without a fault the entry is enabled and its tip cleared; with a
    // fault of the voice it is greyed out; when espeak-ng itself is missing the entry is left as
    // it was, and only reading aloud is greyed out.
    if (entry && (!fault || voiceAtFault)) {
        entry->setEnabled(!fault);
        entry->setToolTip(tip);
    }
}

// Success is answered with a message too, because nothing on the screen changes until the next
// start. Any result other than Yes gives the same error, whether the settings file could not be
// read or not be saved.
void IntroForm::chooseLanguage(const QString& code)
{
    const platform::Services& services = m_context.services;
    if (m_model.setLanguage(code) == LauncherModel::SettingsKept::Yes)
        services.messages.information(game::texts::LanguageChosen, game::texts::InformationTitle);
    else
        services.messages.error(
            QString(game::texts::LanguageNotKept).arg(QLatin1String(records::SettingsName)),
            game::texts::ErrorTitle);
}

void IntroForm::fitCaptions()
{
    // Free room lies to the timed game's right, up to the player rows.
    widgets::widenToFit(cmdTimedGame, platform::fromTwips(3135 - 720));
    for (QPushButton* button : m_client->findChildren<QPushButton*>())
        widgets::fitCaption(button);
    widgets::fitCaption(Choose_Game_Type);
    // The categories come later; the list is as wide as the size list, so take its font.
    Choose_Category->setFont(Choose_Game_Type->font());
}

// To be called once after construction, as ReadCategories() appends to the list without emptying
// it. The order counts: the model's start values come first, then the preferences, the categories
// and the settings, and a category can be selected only when the list has its rows.
bool IntroForm::load()
{
    for (int i = 2; i <= 4; ++i)
        setRowVisible(i, false);
    // The flags follow the buttons, which start off; only the preferences switch them on.
    m_model.startLoad();

    if (!LoadPreferences() || !ReadCategories())
        return false;
    m_model.readSettings(
        m_context.services.files.pathIn(m_context.services.programFolder, records::SettingsName));
    showSettings();
    showOptions();
    // Entry 0 belongs to the prompt row. ReadCategories() writes from entry 1 upwards, so whatever
    // the shared state held here has to be cleared before row 0 may be selected.
    m_context.state.CategoryDirs[0].clear();
    // select() runs categoryChosen() even when the row is already the current one;
    // setCurrentIndex() would leave the model without a choice when row 0 is selected again.
    Choose_Category->select(m_model.categoryToSelect(Choose_Category->count()));
    widgets::fitCaption(Choose_Category);
    return true;
}

// Applies the stored settings one at a time in the order of the file and refreshes the controls
// after each. When the preferences cannot be read the program ends, and the false result keeps
// load() from going on.
bool IntroForm::LoadPreferences()
{
    if (!m_model.readPreferences(m_context.services.files.pathIn(m_context.services.programFolder,
                                                                 records::PreferencesName))) {
        m_context.services.messages.error(game::texts::PreferencesMissing, game::texts::ErrorTitle);
        endProgram();
        return false;
    }
    for (const records::PreferenceSetting& setting : m_model.preferences().settings) {
        // A setting that yields a game size goes through the list, so that gameTypeChosen() tests
        // it against the screen width just as it tests a choice of the user.
        if (const std::optional<int> size = m_model.apply(setting))
            Choose_Game_Type->select(*size);
        showSettings();
    }
    return true;
}

// The controls show the model's settings.
void IntroForm::showSettings()
{
    const bool timed = m_model.isTimedGame();
    cmdTimedGame->setChecked(timed);
    // The timed game and the player counter exclude each other: the loop here and the next one set
    // opposite states from the same flag.
    for (QWidget* control :
         {static_cast<QWidget*>(cmdTimePlus), static_cast<QWidget*>(cmdTimeMinus),
          static_cast<QWidget*>(labTimeGame)}) {
        control->setEnabled(timed);
        control->setVisible(timed);
    }
    for (QWidget* control : {static_cast<QWidget*>(labCounter), static_cast<QWidget*>(labPlayers),
                             static_cast<QWidget*>(cmdPlus), static_cast<QWidget*>(cmdMinus)}) {
        control->setEnabled(!timed);
        control->setVisible(!timed);
    }
    showText(labCounter, QString::number(m_model.playerCount()));
    // Begins at 2 because the first player's row is never hidden.
    for (int i = 2; i <= LauncherModel::MaxPlayers; ++i)
        setRowVisible(i, m_model.isPlayerShown(i));
    for (int i = 1; i <= LauncherModel::MaxPlayers; ++i) {
        // Setting a text moves the cursor to the end and reports a change to the model, so a box
        // that already shows the right name is left alone.
        if (Player[i]->text() != m_model.typedName(i))
            Player[i]->setText(m_model.typedName(i));
    }
    showText(labTimeGame, records::timeLimitText(m_model.timeLimitSeconds()));
    showText(labAutoShuffle, autoShuffleText(m_model.isShuffle()));
    showSeats();
}

// Fills the category list and the shared state from the index file. Two failures end the program:
// an index that cannot be loaded, and an index without a single valid category, after which the
// installer is started. Invalid statements beside at least one valid category are only reported.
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
    // With 13 invalid statements, ten boxes are shown here and one more tells of the remaining 3;
    // with exactly ten there is no further box.
    for (qsizetype i = 0; i < std::min(invalid, MaxInvalidCategoryBoxes); ++i)
        services.messages.information(game::texts::InvalidCategory, game::texts::IndexErrorTitle);
    if (invalid > MaxInvalidCategoryBoxes)
        services.messages.information(
            game::texts::MoreInvalidCategories.translated(int(invalid - MaxInvalidCategoryBoxes)),
            game::texts::IndexErrorTitle);

    GameState& state = m_context.state;
    state.CategoryCount = 0;
    for (const records::Category& category : index->categories) {
        // Counted up before it is used, so the first category gets number 1. The name, the folder
        // and the list row of a category share that number, and a category left out of one of them
        // would shift all those after it.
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
    // The program ends whether or not the installer could be started; a failure only adds a
    // message.
    if (!services.processes.startDetached(services.inProgramFolder(game::texts::InstallerProgram)))
        services.messages.error(game::texts::CategoryIndexMissing, game::texts::ShortErrorTitle);
    endProgram();
    return false;
}

// Callers still return false after this, so that load() stops instead of working on with missing
// data.
void IntroForm::endProgram()
{
    m_context.services.programEnd.endNow();
}

bool IntroForm::SavePreferences()
{
    return m_model.savePreferences();
}

// All sounds of this window go through the one player, whose file has to be set before PlayWave()
// is called.
void IntroForm::playSound(sound::Sound sound)
{
    OmegaWave1.WaveFile = m_context.systemSound(sound);
    OmegaWave1.PlayWave();
}

void IntroForm::categoryChosen(int index)
{
    m_model.chooseCategory(index);
    playSound(sound::Sound::Click2);
}

// A size the screen cannot show is refused with a message and the size it keeps is chosen in
// its place, which runs this handler once more.
void IntroForm::gameTypeChosen(int index)
{
    const auto fallback =
        LauncherModel::sizeFallback(index, m_context.services.display.screenWidthTwips());
    if (fallback) {
        m_context.services.messages.information(fallback->refused == LauncherModel::Medium
                                                    ? game::texts::MediumTooLarge
                                                    : game::texts::LargeTooLarge,
                                                game::texts::InformationTitle);
        // select() calls this handler again before it returns. The inner run tests the kept size
        // in its turn, so the nesting ends at a size that sizeFallback() does not refuse.
        Choose_Game_Type->select(fallback->kept);
    }
    // Read from the list and not from `index`: after a refusal `index` is still the refused size,
    // while the list already shows the one that was kept.
    m_model.chooseGameSize(Choose_Game_Type->currentIndex());
    playSound(sound::Sound::Click2);
}

void IntroForm::autoShuffleClicked()
{
    const bool on = !m_model.isShuffle();
    m_model.setShuffle(on);
    showSettings();
    playSound(on ? sound::Sound::Click1 : sound::Sound::Click2);
}

void IntroForm::plusClicked()
{
    // False means the model took no further player; the screen then stays as it is and no click is
    // heard. minusClicked() and timeLimitClicked() follow the same rule.
    if (!m_model.addPlayer())
        return;
    showSettings();
    playSound(sound::Sound::Click3);
}

void IntroForm::minusClicked()
{
    if (!m_model.removePlayer())
        return;
    showSettings();
    playSound(sound::Sound::Click4);
}

void IntroForm::timedGameClicked()
{
    // The button is checkable and has already switched itself by the time this runs. The new state
    // is taken from the model all the same, and showSettings() sets the button to it, so the two
    // cannot drift apart.
    const bool on = !m_model.isTimedGame();
    m_model.setTimedGame(on);
    showSettings();
    playSound(on ? sound::Sound::Click1 : sound::Sound::Click2);
}

void IntroForm::timeLimitClicked(int stepSeconds)
{
    if (!m_model.stepTimeLimit(stepSeconds))
        return;
    showSettings();
    playSound(stepSeconds > 0 ? sound::Sound::Click3 : sound::Sound::Click4);
}

// Nothing is saved and no window changes until the category and the gameset have passed. After
// that, failures to write preferences or settings are reported but do not hold up the game.
void IntroForm::beginGameClicked()
{
    GameState& state = m_context.state;
    m_model.handOverPlayers();

    // Category 0 is the prompt row, so no gameset has been chosen and there is nothing to check.
    if (m_model.category() == 0) {
        m_context.services.messages.error(game::texts::NoGameSelected, game::texts::ErrorTitle);
        m_beginGame = false;
    } else {
        m_beginGame = true;
        m_beginGame = CheckGameset(m_context.services, state);
    }
    if (!m_beginGame)
        return;

    // A file that cannot be written keeps its old settings whole; the game begins all the same.
    if (!SavePreferences()) {
        qCWarning(lcLauncher) << "qorvel.cfg could not be written; the game begins all the same";
        m_context.services.messages.error(game::texts::PreferencesNotSaved,
                                          game::texts::ErrorTitle);
    }
    reportSettingsKept(m_model.keepSeats());
    // The Options menu may not have been opened yet, and then no voice has been checked and the
    // entry is still enabled. This check has to come before the next statement, which relies on
    // that enabled state.
    if (m_model.isReadAloud())
        checkVoice(m_model.voice());
    state.ReadTextAloud = mnuReadAloud->isEnabled() && m_model.isReadAloud();
    state.Voice = m_model.voice();
    m_model.handOverTimeLimit();
    playSound(sound::Sound::Start);
    // Holds the launcher for 800 ms so that the start sound can be heard: the close() below stops
    // the player through closeEvent().
    m_context.services.clock.busyWait(StartWaitMs);

    // The game window is opened before this one closes, because by default a Qt application quits
    // when its last window is closed. editClicked() keeps the same order.
    hide();
    m_context.screens.showGameForm();
    close();
}

// The editor takes over: the launcher closes without cutting the click.
void IntroForm::editClicked()
{
    playSound(sound::Sound::Click2);
    // Has to be set before close(), as closeEvent() reads it to decide whether the sound is
    // stopped.
    m_handedOver = true;
    hide();
    m_context.screens.showEditForm();
    close();
}

// Hands a gameset file over to the installer, which returns to a new game when it is done.
// File > Print Cards... prints the chosen category's gameset as it is saved.
void IntroForm::printCardsClicked()
{
    const GameState& state = m_context.state;
    platform::Services& services = m_context.services;
    // An empty file name means that no category has been chosen.
    if (state.GameFile.isEmpty())
        return services.messages.error(game::texts::NoGameSelected, game::texts::ErrorTitle);
    const auto bytes = records::readWholeFile(services.inProgramFolder(state.GameFile));
    // A file that cannot be read and one that cannot be decoded both leave this empty, and so
    // share one message.
    const auto content = bytes ? records::decodeGameset(*bytes) : std::nullopt;
    if (!content)
        return services.messages.error(QString(game::texts::GameFileUnreadable).arg(state.GameFile),
                                       game::texts::ErrorTitle);
    m_context.screens.showPrintCards(this, state.CategoryName,
                                     services.inProgramFolder(state.GameDir), content->items);
}

void IntroForm::installFileClicked()
{
    // The file dialog is only the default: a function already stored in m_chooseInstallFile is
    // kept and supplies the path without a dialog.
    if (!m_chooseInstallFile) {
        m_chooseInstallFile = [this] {
            return QFileDialog::getOpenFileName(
                this, QString(game::texts::InstallFileTitle),
                QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
                QString(game::texts::GamesetFileFilter));
        };
    }
    const QString path = m_chooseInstallFile();
    // The dialog gives an empty path when it is cancelled, and the launcher then stays as it was.
    if (path.isEmpty())
        return;
    platform::Services& services = m_context.services;
    // The launcher closes only when the installer has really started; otherwise the user would be
    // left without any window.
    if (services.processes.startDetached(services.inProgramFolder(game::texts::InstallerProgram),
                                         {path}))
        close();
    else
        services.messages.error(game::texts::InstallerNotStarted, game::texts::ErrorTitle);
}

// The question belongs to the menu entry alone: closing by the title bar goes straight to
// closeEvent(), which does not ask.
void IntroForm::exitClicked()
{
    if (m_context.services.messages.askYesNo(game::texts::AskExit, game::texts::ProgramTitle))
        close();
}

void IntroForm::howToClicked()
{
    OpenHelpText(m_context);
}

// Each SeatChoice is built on its player's name box, so the boxes must exist first. The number is
// captured by value, which lets the four connections share one handler and still tell the players
// apart.
void IntroForm::createSeatChoices()
{
    for (int i = 1; i <= LauncherModel::MaxPlayers; ++i) {
        m_seatChoice[i] = new SeatChoice(Player[i], i);
        connect(m_seatChoice[i], &SeatChoice::chosen, this,
                [this, i](Seat::Kind kind, Seat::Level level) { seatChosen(i, kind, level); });
    }
}

void IntroForm::seatChosen(int player, Seat::Kind kind, Seat::Level level)
{
    // An empty result means the model did not take the choice, and nothing is redrawn. Otherwise
    // the controls are brought up to date first, so that a message about the settings file appears
    // over a window that already shows the new seat.
    const std::optional<LauncherModel::SettingsKept> kept = m_model.chooseSeat(player, kind, level);
    if (!kept)
        return;
    showSettings();
    reportSettingsKept(*kept);
}

// Called at the end of showSettings(). All four seats are refreshed, those of hidden rows too, so
// a row that is shown again needs no extra step.
void IntroForm::showSeats()
{
    for (int i = 1; i <= LauncherModel::MaxPlayers; ++i)
        m_seatChoice[i]->show(m_model.seatKind(i), m_model.seatLevel(i),
                              m_model.computerRefusal(i));
}

// `player` must be 1 to 4, as createControls() makes no controls for index 0.
void IntroForm::setRowVisible(int player, bool visible)
{
    labPlayer[player]->setVisible(visible);
    labNum[player]->setVisible(visible);
    labName[player]->setVisible(visible);
    Player[player]->setVisible(visible);
}

void IntroForm::closeEvent(QCloseEvent* event)
{
    // An ordinary close cuts the sound off. Only editClicked() sets the flag, so that its click
    // can finish; beginGameClicked() waits for its sound instead.
    if (!m_handedOver)
        OmegaWave1.StopWave();
    QMainWindow::closeEvent(event);
}

// Without a game record the name boxes work as plain boxes and make no suggestions. Otherwise the
// four completers share one list of names, so one update serves them all.
void IntroForm::offerKnownNames()
{
    learning::GameRecord* record = m_context.record;
    if (!record)
        return;
    auto* names = new QStringListModel(record->knownNames(), this);
    // The list is the receiver of the connection, so the connection ends when the list is deleted
    // with the window, even if the record lives on.
    connect(record, &learning::GameRecord::namesChanged, names,
            [names, record] { names->setStringList(record->knownNames()); });
    for (int i = 1; i <= 4; ++i) {
        auto* completer = new QCompleter(names, Player[i]);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->popup()->setAccessibleName(game::texts::KnownPlayers);
        // The popup is a window of its own and does not take over the font of the name box by
        // itself.
        completer->popup()->setFont(Player[i]->font());
        Player[i]->setCompleter(completer);
    }
}
