// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/editform.h"

#include "artwork/artwork.h"
#include "game/editor/filebox.h"
#include "game/editor/gamesetexport.h"
#include "game/editor/gamesetlists.h"
#include "game/editor/listactions.h"
#include "game/editor/listtexts.h"
#include "game/editor/mediabrowser.h"
#include "game/editor/samplearea.h"
#include "game/editor/samplecard.h"
#include "game/editor/textbox.h"
#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "platform/twips.h"
#include "records/recordfile.h"
#include "sound/speechrenderer.h"
#include "widgets/accessibility.h"
#include "widgets/captionfit.h"
#include "widgets/cardtext.h"
#include "widgets/drivelist.h"
#include "widgets/fitlabel.h"
#include "widgets/fixedscreen.h"
#include "widgets/folderlist.h"
#include "widgets/menus.h"
#include "widgets/nameonlyiconprovider.h"
#include "widgets/placement.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>

namespace
{

namespace texts = game::texts;

// Builds the gameset editor's window, turns what the user does into calls on the model, the file
// rules and the list actions, and then paints the model's values back onto the widgets. Steps go
// through run(), which ends in refresh(), while typing writes straight into the model. The
// keyboard focus is held twice, by the model and by Qt: boxFocusMoved() carries it to the model
// and syncFocus() carries it back. m_syncingFocus and m_inStep keep the two from echoing each
// other.
constexpr qreal LabelPoints = 13.5;
constexpr qreal NameBoxPoints = 12;
constexpr qreal ButtonPoints = 9.75;
constexpr qreal SmallPoints = 8.25;
constexpr int AreaWidth = 9600;
constexpr int AreaHeight = 7200;

const QColor SelectedColour(0xFF, 0xC0, 0xC0);
const QColor YellowColour(0xFF, 0xFF, 0xC0);

int rowTop(int row)
{
    // Rows count from 1 and lie 360 twips apart, so row 3 starts at 1320 + 360 * 2 = 2040.
    return 1320 + 360 * (row - 1);
}

// Left, top, width and height stay in twips here. The conversion to pixels comes later, in
// placed(), so such a rectangle must not go to setGeometry() directly.
QRect twips(int left, int top, int width, int height)
{
    return {left, top, width, height};
}

void setBase(QWidget* box, const QColor& colour)
{
    QPalette palette = box->palette();
    // Setting a palette sends a change event and repaints the box. refreshSlots() comes through
    // here for each grid box at every refresh, so a box that already has its colour is left alone.
    if (palette.color(QPalette::Base) == colour)
        return;
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

// Screen readers hear of a name only when it changes.
void nameBox(QWidget* box, const QString& name)
{
    if (box->accessibleName() != name)
        box->setAccessibleName(name);
}

// Shows the screen's values before each box, so that a box never stands over values the step
// has already replaced.
class ShownBeforeBoxes : public platform::MessageBoxes
{
public:
    ShownBeforeBoxes(platform::MessageBoxes& boxes, std::function<void()> showValues)
        : m_boxes(boxes), m_showValues(std::move(showValues))
    {
    }
    platform::MessageButton show(const platform::MessageRequest& request) override
    {
        // EditForm passes refreshValues() as this function and not refresh(), so the values are up
        // to date behind the message box while the keyboard focus is not moved.
        m_showValues();
        return m_boxes.show(request);
    }

private:
    // Only referred to, not owned: the message service has to outlive this wrapper.
    platform::MessageBoxes& m_boxes;
    std::function<void()> m_showValues;
};

} // namespace

// m_model and m_files are given *m_messages while they are being built, so m_messages must be
// declared before them in the class: C++ initialises members in the order of declaration, not in
// the order of this list.
EditForm::EditForm(GameContext& context, QWidget* parent)
    : QWidget(parent), m_context(context),
      m_messages(std::make_unique<ShownBeforeBoxes>(context.services.messages,
                                                    [this] { refreshValues(); })),
      OmegaWave1(context.sound),
      m_model(
          *m_messages, context.services.files, context.services.programFolder,
          [this](sound::Sound sound) { playSound(sound); },
          [this](const QString& path) { playFile(path); },
          [this](const QString& path) { return m_context.sound.isPlayable(path); }),
      m_files(m_model, context.state, *m_messages, context.services.files,
              context.services.programFolder, [this](sound::Sound sound) { playSound(sound); })
{
    setObjectName(QStringLiteral("EditForm"));
    m_background =
        widgets::makeFixedScreen(this, texts::EditorCaption, artwork::Picture::EditorBackground,
                                 QSize(AreaWidth, AreaHeight));
    widgets::centreOnFirstShow(this);
    // Made before the controls, because run() calls m_lists->forgetPaste() at the start of each
    // step.
    m_lists = std::make_unique<editor::ListActions>(m_model, m_files, *m_messages,
                                                    context.services.files, this);
    // The order matters: buildMediaAndSample() connects the mnuLoadPic and mnuLoadSound entries
    // made by buildMenus(), and makeKeyboardReachable() needs all the controls it puts in Tab
    // order to exist.
    buildMenus();
    buildControls();
    makeKeyboardReachable();
    // Asks where to export to. A cancelled dialog gives an empty string, which mnuExport_Click()
    // takes as giving up.
    m_chooseExport = [this](const QString& proposed) {
        QFileDialog dialog(this, QString(texts::ExportDialogTitle), proposed,
                           QString(texts::GamesetFileFilter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        widgets::NameOnlyIconProvider::setOn(dialog);
        // A name typed without an extension gets this one from the dialog.
        dialog.setDefaultSuffix(QStringLiteral("twdz"));
        dialog.selectFile(proposed);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

// Taking the window down moves the focus out of a box while the screen is half destroyed: the
// boxes' focus events no longer reach it.
EditForm::~EditForm()
{
    // The boxes are children, deleted by QWidget's destructor after this class's own members,
    // m_model among them, are gone. A focusMoved arriving then would work on a destroyed model, so
    // the connections are cut while everything still stands.
    for (editor::TextBox* box : findChildren<editor::TextBox*>())
        disconnect(box, nullptr, this, nullptr);
}

bool EditForm::load()
{
    // Form_Load() works on the rules' state alone; the refresh() after it brings that state onto
    // the widgets.
    m_files.Form_Load();
    refresh();
    return true;
}

void EditForm::buildMenus()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);

    QMenu* mnuFule = widgets::addFileMenu(bar, "mnuFule");
    mnuNew = widgets::addEntry(mnuFule, "mnuNew", texts::NewGameEntry);
    mnuLoad = widgets::addEntry(mnuFule, "mnuLoad", texts::LoadGameEntry);
    mnuSave = widgets::addEntry(mnuFule, "mnuSave", texts::SaveGameEntry);
    mnuExport = widgets::addEntry(mnuFule, "mnuExport", texts::ExportGamesetEntry);
    mnuImportList = widgets::addEntry(mnuFule, "mnuImportList", editor::listtexts::ImportListEntry);
    mnuExportList = widgets::addEntry(mnuFule, "mnuExportList", editor::listtexts::ExportListEntry);
    // The two list entries have no slot of their own, so run() is wrapped around them here.
    // mnuPrintCards_Click(), mnuExport_Click() and cmdExit_Click() call run() themselves and are
    // connected directly.
    connect(mnuImportList, &QAction::triggered, this, [this] { run([this] { m_lists->importList(); }); });
    connect(mnuExportList, &QAction::triggered, this, [this] { run([this] { m_lists->exportList(); }); });
    mnuPrintCards = widgets::addEntry(mnuFule, "mnuPrintCards", texts::PrintCardsEntry);
    connect(mnuPrintCards, &QAction::triggered, this, &EditForm::mnuPrintCards_Click);
    mnuFule->addSeparator();
    mnuExit = widgets::addExitEntry(mnuFule);
    connect(mnuNew, &QAction::triggered, this, &EditForm::cmdNew_Click);
    connect(mnuLoad, &QAction::triggered, this, &EditForm::cmdLoad_Click);
    connect(mnuSave, &QAction::triggered, this, &EditForm::cmdSave_Click);
    connect(mnuExit, &QAction::triggered, this, &EditForm::cmdExit_Click);
    connect(mnuExport, &QAction::triggered, this, &EditForm::mnuExport_Click);

    QMenu* mnuEdit = widgets::addMenu(bar, "mnuEdit", texts::EditMenu);
    mnuLoadPic = widgets::addEntry(mnuEdit, "mnuLoadPic", texts::LoadPictureEntry);
    mnuLoadSound = widgets::addEntry(mnuEdit, "mnuLoadSound", texts::LoadSoundEntry);
    mnuEdit->addSeparator();
    addSideLanguageMenu(mnuEdit, "mnuLanguage1", texts::FirstSideLanguageMenu,
                        &records::SideLanguages::first);
    addSideLanguageMenu(mnuEdit, "mnuLanguage2", texts::SecondSideLanguageMenu,
                        &records::SideLanguages::second);
}

// A side's language: none, or one of the voices offered for reading aloud. The entries show
// what the gameset holds each time the menu opens.
void EditForm::addSideLanguageMenu(QMenu* parent, const char* objectName, const QString& caption,
                                   QByteArray records::SideLanguages::*side)
{
    // `side` points to a member of SideLanguages, so the same code serves both menus: wherever it
    // says `.*side`, it reads or writes `first` for the one and `second` for the other.
    QMenu* menu = widgets::addMenu(parent, objectName, caption);
    auto* group = new QActionGroup(menu);
    const auto addLanguage = [this, menu, group, side](const QString& text, const QByteArray& code) {
        QAction* entry = menu->addAction(text);
        entry->setCheckable(true);
        entry->setData(code);
        group->addAction(entry);
        // Qt emits triggered for a choice by the user and not for setChecked(), so ticking the
        // entries as the menu opens cannot write back into the model.
        connect(entry, &QAction::triggered, this,
                [this, side, code] { m_model.sideLanguages.*side = code; });
    };
    // The empty code stands for no language. It is compared like the others when the menu opens,
    // so a gameset without a language for this side has this entry ticked.
    addLanguage(texts::NoSideLanguageEntry, QByteArray());
    for (const sound::SpeechVoice& voice : sound::SpeechVoices)
        addLanguage(QString::fromUtf8(voice.language), QByteArray(voice.name));
    connect(menu, &QMenu::aboutToShow, this, [this, group, side] {
        for (QAction* entry : group->actions())
            entry->setChecked(entry->data().toByteArray() == m_model.sideLanguages.*side);
    });
}

// Tab runs down the screen, row by row through the grid and out of it; PageDown and PageUp page
// ten rows as the double arrows do, Ctrl+Down and Ctrl+Up one row.
void EditForm::makeKeyboardReachable()
{
    QList<QWidget*> order{txtCategory, txtDirName, dlbGameList, flbGameList};
    // Slots count from 1 across the rows: row r has slot 2r - 1 on the left and 2r on the right,
    // so row 3 holds slots 5 and 6. Tab passes through a row as insert button, left type and
    // content, right type and content, delete button.
    for (int r = 1; r <= editor::RowCount; ++r)
        order << cmdINS[r] << txtType1[2 * r - 1] << txtContent1[2 * r - 1] << txtType1[2 * r]
              << txtContent1[2 * r] << cmdDEL[r];
    order << cmdUpUp << cmdUp << cmdDown << cmdDownDown << cmdNew << cmdLoad << cmdSave
          << cmdLoadPicture << cmdLoadSound << cmdCancel << Drive1 << Dir1 << File1 << SampleCard
          << cmdPlaySound << cmdExit;
    widgets::setTabOrder(order);
    // Without this the card would take Tab as text to type, and the keyboard could not get past
    // it.
    SampleCard->setTabChangesFocus(true);

    const std::pair<QKeySequence, QPushButton*> pagingKeys[] = {
        {QKeySequence(Qt::Key_PageDown), cmdDownDown},
        {QKeySequence(Qt::Key_PageUp), cmdUpUp},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), cmdDown},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), cmdUp},
    };
    for (const auto& [keys, button] : pagingKeys) {
        auto* shortcut = new QShortcut(keys, this);
        // The shortcut clicks the button instead of calling the model, so it runs the very same
        // step and does nothing while the button is disabled.
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}

void EditForm::buildControls()
{
    Label1 = addLabel("Label1", texts::GameNameCaption, twips(240, 240, 1815, 375), LabelPoints);
    txtCategory = addBox(QStringLiteral("txtCategory"), texts::InitialCategory,
                         twips(2040, 240, 3975, 420), NameBoxPoints, true);
    Label7 = addLabel("Label7", texts::DirectoryCaption, twips(6120, 240, 1215, 375), LabelPoints);
    txtDirName = addBox(QStringLiteral("txtDirName"), texts::InitialDirName,
                        twips(7440, 240, 2055, 420), NameBoxPoints, true);
    txtCategory->setAccessibleName(texts::GameNameBox);
    txtDirName->setAccessibleName(texts::DirNameBox);
    Label2 = addLabel("Label2", texts::Item1Caption, twips(2040, 840, 1215, 375), LabelPoints);
    Label4 = addLabel("Label4", texts::PairsWithCaption, twips(3960, 840, 1695, 375), LabelPoints);
    Label4->setAlignment(Qt::AlignCenter);
    Label3 = addLabel("Label3", texts::Item2Caption, twips(6840, 840, 1215, 375), LabelPoints);

    buildGrid();

    cmdNew = addButton(QStringLiteral("cmdNew"), texts::NewGameCaption, twips(240, 5160, 1695, 375),
                       ButtonPoints, true);
    cmdLoad = addButton(QStringLiteral("cmdLoad"), texts::LoadGameCaption,
                        twips(240, 5640, 1695, 375), ButtonPoints, true);
    cmdSave = addButton(QStringLiteral("cmdSave"), texts::SaveGameCaption,
                        twips(240, 6120, 1695, 375), ButtonPoints, true);
    connect(cmdNew, &QPushButton::clicked, this, &EditForm::cmdNew_Click);
    connect(cmdLoad, &QPushButton::clicked, this, &EditForm::cmdLoad_Click);
    connect(cmdSave, &QPushButton::clicked, this, &EditForm::cmdSave_Click);

    buildMediaAndSample();

    Label8 = addLabel("Label8", texts::PairsCaption, twips(720, 6600, 1215, 375), LabelPoints);
    labNumOfPairs =
        addLabel("labNumOfPairs", QStringLiteral("0"), twips(2160, 6600, 1095, 375), LabelPoints);
    cmdExit = addButton(QStringLiteral("cmdExit"), texts::ExitEditorCaption,
                        twips(7680, 6600, 1695, 375), ButtonPoints, true);
    connect(cmdExit, &QPushButton::clicked, this, &EditForm::cmdExit_Click);

    // The gameset list lies over the grid while it is open.
    dlbGameList = new widgets::FolderList(m_context.services.files, m_background,
                                          widgets::FolderList::Layout::UpEntry);
    // The rules decide where the list may go.
    dlbGameList->setFollowsChoice(false);
    dlbGameList->setObjectName(QStringLiteral("dlbGameList"));
    dlbGameList->setGeometry(platform::fromTwips(2040, 720, 2055, 2115));
    flbGameList = new editor::GameFileList(m_context.services.files, m_background);
    flbGameList->setObjectName(QStringLiteral("flbGameList"));
    flbGameList->setGeometry(platform::fromTwips(4080, 720, 1935, 2010));
    dlbGameList->setAccessibleName(texts::GamesetFoldersName);
    flbGameList->setAccessibleName(texts::GamesetFilesName);
    for (QWidget* list : {static_cast<QWidget*>(dlbGameList), static_cast<QWidget*>(flbGameList)}) {
        list->setFont(platform::screenFont(SmallPoints));
        // Hidden until the model sets gameListVisible; refreshGameList() shows both lists together
        // and gives them their folder.
        list->hide();
    }
    connect(dlbGameList, &widgets::FolderList::pathChosen, this, [this](const QString& path) {
        // The list does not move by itself. The rules get the chosen path first, and the refresh
        // at the end of run() sets the list to whatever gameListPath() then says, so a refused
        // folder leaves it where it was.
        run([this, path] { m_files.dlbGameList_Change(path); });
    });
    connect(flbGameList, &editor::GameFileList::fileClicked, this, [this](const QString& name) {
        run([this, name] { m_files.flbGameList_Click(name); });
    });

    for (editor::TextBox* box : {txtCategory, txtDirName})
        watchBox(box);
    // textEdited comes from the user's editing and not from a setText() in the program, so
    // painting the model's values into the box does not come back here as typing.
    connect(txtCategory, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The model takes the text before edited() is called. edited() may end in a refresh(),
        // which shows the model's value in the box; with the old value still in the model, the
        // character just typed would vanish.
        m_model.categoryBox = text;
        edited(txtCategory);
    });
    connect(txtDirName, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.dirNameBox = text;
        edited(txtDirName);
    });
}

void EditForm::buildGrid()
{
    const QString typeTip = texts::TypeToolTip;
    for (int r = 1; r <= editor::RowCount; ++r) {
        const int y = rowTop(r);
        cmdINS[r] = addButton(QStringLiteral("cmdINS%1").arg(r), texts::InsCaption,
                              twips(120, y, 495, 285), SmallPoints, false);
        cmdDEL[r] = addButton(QStringLiteral("cmdDEL%1").arg(r), texts::DelCaption,
                              twips(9000, y, 495, 285), SmallPoints, false);
        connect(cmdINS[r], &QPushButton::clicked, this,
                [this, r] { run([this, r] { m_model.cmdINS_Click(r); }); });
        connect(cmdDEL[r], &QPushButton::clicked, this,
                [this, r] { run([this, r] { m_model.cmdDEL_Click(r); }); });
        for (const int k : {2 * r - 1, 2 * r}) {
            // Odd slots form the left half and even slots the right. The content box starts 720
            // twips after the type box, at 1440 or 5880; the left one ends at 1440 + 3015 = 4455,
            // just short of the paging buttons at 4560.
            const int left = k % 2 == 1 ? 720 : 5160;
            txtType1[k] = addBox(QStringLiteral("txtType1_%1").arg(k), texts::InitialType,
                                 twips(left, y, 615, 285), SmallPoints, false);
            txtType1[k]->setToolTip(typeTip);
            txtContent1[k] = addBox(QStringLiteral("txtContent1_%1").arg(k), texts::InitialContent,
                                    twips(left + 720, y, 3015, 285), SmallPoints, false);
            watchBox(txtType1[k]);
            watchBox(txtContent1[k]);
            // k is captured by value, as the handler runs long after this loop has ended. The slot
            // number is the index into the model's box arrays too.
            connect(txtType1[k], &QLineEdit::textEdited, this, [this, k](const QString& text) {
                m_model.typeBox[k] = text;
                edited(txtType1[k]);
            });
            connect(txtContent1[k], &QLineEdit::textEdited, this, [this, k](const QString& text) {
                m_model.contentBox[k] = text;
                edited(txtContent1[k]);
            });
        }
    }

    cmdUpUp = addButton(QStringLiteral("cmdUpUp"), texts::UpUpCaption, twips(4560, 1320, 495, 375),
                        ButtonPoints, true);
    cmdUp = addButton(QStringLiteral("cmdUp"), texts::UpCaption, twips(4560, 1800, 495, 375),
                      ButtonPoints, true);
    Label6 = addLabel("Label6", texts::UpLabel, twips(4560, 2160, 495, 255), SmallPoints, true);
    Label5 = addLabel("Label5", texts::DownLabel, twips(4560, 3840, 495, 255), SmallPoints, true);
    cmdDown = addButton(QStringLiteral("cmdDown"), texts::DownCaption, twips(4560, 4080, 495, 375),
                        ButtonPoints, true);
    cmdDownDown = addButton(QStringLiteral("cmdDownDown"), texts::DownDownCaption,
                            twips(4560, 4560, 495, 375), ButtonPoints, true);
    for (widgets::FitLabel* label : {Label6, Label5})
        label->setAlignment(Qt::AlignCenter);
    // Their captions are arrows, which screen readers spell out.
    cmdUpUp->setAccessibleName(texts::TenRowsUp);
    cmdUp->setAccessibleName(texts::OneRowUp);
    cmdDown->setAccessibleName(texts::OneRowDown);
    cmdDownDown->setAccessibleName(texts::TenRowsDown);
    connect(cmdUpUp, &QPushButton::clicked, this,
            [this] { run([this] { m_model.cmdUpUp_Click(); }); });
    connect(cmdUp, &QPushButton::clicked, this, [this] { run([this] { m_model.cmdUp_Click(); }); });
    connect(cmdDown, &QPushButton::clicked, this,
            [this] { run([this] { m_model.cmdDown_Click(); }); });
    connect(cmdDownDown, &QPushButton::clicked, this,
            [this] { run([this] { m_model.cmdDownDown_Click(); }); });
}

// The media browser and the sample area, placed and hidden until a step shows them.
void EditForm::buildMediaAndSample()
{
    cmdLoadPicture = addButton(QStringLiteral("cmdLoadPicture"), texts::LoadPictureCaption,
                               twips(2160, 5160, 1695, 375), ButtonPoints, true);
    cmdLoadSound = addButton(QStringLiteral("cmdLoadSound"), texts::LoadSoundCaption,
                             twips(2160, 5640, 1695, 375), ButtonPoints, true);
    // The media buttons are never disabled, so their menu entries click them.
    connect(mnuLoadPic, &QAction::triggered, cmdLoadPicture, &QPushButton::click);
    connect(mnuLoadSound, &QAction::triggered, cmdLoadSound, &QPushButton::click);

    m_browser = new editor::MediaBrowser(m_context.services, m_background);
    // These members are second names for controls made by the browser and, below, by the sample
    // area, so that the refresh methods and the Tab order can reach them directly. m_browser and
    // m_sample must therefore exist first.
    Drive1 = m_browser->Drive1;
    Dir1 = m_browser->Dir1;
    File1 = m_browser->File1;
    cmdCancel = m_browser->cmdCancel;
    m_sample = std::make_unique<editor::SampleArea>(m_context.services.messages, m_background);
    SampleCard = m_sample->SampleCard;
    SamplePic = m_sample->SamplePic;
    m_model.samplePictureSize = SamplePic->size();
    cmdPlaySound = m_sample->cmdPlaySound;
    SampleNotFound = m_sample->SampleNotFound;
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1->setObjectName(QStringLiteral("File1"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    SampleCard->setObjectName(QStringLiteral("SampleCard"));
    SamplePic->setObjectName(QStringLiteral("SamplePic"));
    cmdPlaySound->setObjectName(QStringLiteral("cmdPlaySound"));
    SampleNotFound->setObjectName(QStringLiteral("SampleNotFound"));
    // Comes after the controls above exist, since it connects their signals. It also has to follow
    // buildGrid(): Qt calls the slots of a signal in the order they were connected, and the
    // content boxes' second textEdited handler relies on the first having stored the text.
    connectItemFields();
}

namespace
{

// Gives the control back with its own type, so that a caller can create, place and keep it in one
// expression. Ownership stays with the parent passed at creation.
template <typename Control>
Control* placed(Control* control, const QString& name, QRect placeTwips, qreal points, bool bold)
{
    control->setObjectName(name);
    control->setGeometry(platform::fromTwips(placeTwips));
    control->setFont(platform::screenFont(points, bold));
    return control;
}

} // namespace

widgets::FitLabel* EditForm::addLabel(const char* name, const QString& caption, QRect placeTwips,
                                      qreal points, bool bold)
{
    auto* label = placed(new widgets::FitLabel(caption, m_background), QLatin1String(name),
                         placeTwips, points, bold);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPushButton* EditForm::addButton(const QString& name, const QString& caption, QRect placeTwips,
                                 qreal points, bool bold)
{
    auto* button = placed(new QPushButton(caption, m_background), name, placeTwips, points, bold);
    widgets::fitCaption(button);
    return button;
}

editor::TextBox* EditForm::addBox(const QString& name, const QString& text, QRect placeTwips,
                                  qreal points, bool bold)
{
    auto* box = placed(new editor::TextBox(text, m_background), name, placeTwips, points, bold);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

void EditForm::cmdExit_Click()
{
    bool leave = false;
    // The answer leaves the step through a captured reference, because run() returns nothing.
    // Closing waits until run() is done: inside the step, closeEvent() would unload the form and
    // the refresh would still follow.
    run([this, &leave] { leave = m_files.ExitEditor(); });
    if (leave)
        close();
}

void EditForm::mnuExport_Click()
{
    run([this] {
        // A reference, so GameFile and GameDir are read further down as they stand after a
        // possible save, not as they were when the menu was chosen. The early returns leave only
        // this lambda; run() still refreshes the screen after each of them.
        const GameState& state = m_context.state;
        if (state.GameFile.isEmpty()) {
            m_messages->error(texts::ExportNothingOpen, texts::ErrorTitle);
            return;
        }
        // What is exported is the saved file: unsaved changes are offered to be saved first.
        bool cancelled = false;
        // The answer comes back in `cancelled`. A user who gives up here has not been shown the
        // file dialog yet, and nothing has been written by the export.
        m_files.AskSaveExisting(cancelled);
        if (cancelled)
            return;
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        const QString destination =
            m_chooseExport(editor::GamesetExport::proposedPath(home, state.GameDir));
        if (destination.isEmpty())
            return;
        editor::GamesetExport(m_context.services.files, *m_messages,
                              m_context.services.programFolder)
            .exportGameset(state.GameFile, destination);
    });
}

// The frame around each step: the focus leaves the box in the model, the step runs, and the screen
// is brought up to date. The step is called before run() returns, which is why callers may capture
// their local variables by reference.
void EditForm::run(const std::function<void()>& step)
{
    // Any new step ends the chance to undo the last paste as a whole. This comes before step(), so
    // a paste run as the step itself can still be undone afterwards, and listKey() has to take its
    // snapshot out before it calls run().
    m_lists->forgetPaste();
    m_model.focusElsewhere();
    // While this is set, a focus that returns with the window, for instance after a message box
    // shown by the step, is not taken for a move by the user. It must be cleared before the user
    // can act again.
    m_inStep = true;
    step();
    m_inStep = false;
    refresh();
}

void EditForm::playSound(sound::Sound sound)
{
    OmegaWave1.WaveFile = m_context.systemSound(sound);
    OmegaWave1.PlayWave();
}

// The close box skips Exit's steps; whichever way the screen closes, the launcher comes back.
void EditForm::closeEvent(QCloseEvent* event)
{
    // The close() in cmdExit_Click() ends up here as well, so Form_Unload() runs on both ways out.
    m_files.Form_Unload();
    m_context.screens.showIntroForm();
    event->accept();
}

void EditForm::watchBox(editor::TextBox* box)
{
    // Two routes lead out of a box: the event filter sees mouse releases and key presses, while
    // focus changes arrive through the focusMoved signal with their reason. A box without this
    // call would keep its own editing but miss clicks, pasted rows and focus changes in the model.
    box->installEventFilter(this);
    connect(
        box, &editor::TextBox::focusMoved, this,
        [this, box](bool gained, Qt::FocusReason reason) { boxFocusMoved(box, gained, reason); });
}

// A box's focus events reach the rules. The window losing the focus (a message box coming up,
// another window) moves no focus within the screen; the window getting it back does only when
// the box is not the one the rules hold, outside a step: a first click into the window.
void EditForm::boxFocusMoved(QLineEdit* box, bool gained, Qt::FocusReason reason)
{
    if (m_syncingFocus)
        return;
    const bool ofWindow = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    // Take a step that shows a message box: the edit box loses the focus for a window reason,
    // which is dropped, and gets it back while m_inStep is still true, which is dropped too. So
    // the focus chosen by the step stands. A Tab or a click within the screen has another reason
    // and always passes.
    if (!ofWindow || (gained && !m_inStep))
        boxFocused(box, gained);
}

bool EditForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        boxClicked(watched);
    // True keeps the key from the box, so that pasted rows are not inserted into its text a second
    // time. The type is tested first because the cast is valid for key events only. Mouse releases
    // above are merely noted and go on to the box.
    if (event->type() == QEvent::KeyPress && listKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void EditForm::boxFocused(QLineEdit* box, bool gained)
{
    // Going from one box to another makes two calls, first for the loss and then for the gain, as
    // Qt sends the focus-out before the focus-in.
    if (gained)
        m_model.setFocus(focusOf(box));
    else
        m_model.focusElsewhere();
    refresh();
}

// Typing goes into the box that has the focus: after a menu step the rules may have taken it
// while the window left it in the box.
void EditForm::edited(QLineEdit* box)
{
    // Once something is typed, Ctrl+Z belongs to the box again and no longer takes back the pasted
    // rows.
    m_lists->forgetPaste();
    if (m_model.focus() != focusOf(box))
        boxFocused(box, true);
}

editor::Focus EditForm::focusOf(QObject* box) const
{
    if (box == txtCategory)
        return {editor::FocusBox::Category, 0};
    if (box == txtDirName)
        return {editor::FocusBox::DirName, 0};
    // Turns the widget back into its slot number by comparing pointers. Slots start at 1, so the
    // boxes outside the grid can use 0.
    for (int k = 1; k <= editor::SlotCount; ++k) {
        if (box == txtType1[k])
            return {editor::FocusBox::Type, k};
        if (box == txtContent1[k])
            return {editor::FocusBox::Content, k};
    }
    return {};
}

QWidget* EditForm::widgetOf(const editor::Focus& focus) const
{
    // The way back from focusOf(), with one more case: the sample card is not watched as a box and
    // reports its focus through the signals in connectSampleCard(). A null result tells
    // syncFocus() to leave the keyboard where it is.
    switch (focus.box) {
    case editor::FocusBox::Type:
        return txtType1[focus.slot];
    case editor::FocusBox::Content:
        return txtContent1[focus.slot];
    case editor::FocusBox::Category:
        return txtCategory;
    case editor::FocusBox::DirName:
        return txtDirName;
    case editor::FocusBox::SampleCard:
        return SampleCard;
    case editor::FocusBox::None:
        break;
    }
    return nullptr;
}

void EditForm::refresh()
{
    // Values go first, so that the box the focus moves to is already visible and holds its new
    // text when syncFocus() selects it.
    refreshValues();
    syncFocus();
}

// What the rules hold, shown; the keyboard focus stays where it is.
void EditForm::refreshValues()
{
    // A focused control hidden here hands the focus on by itself: no move of the user's.
    const bool syncing = m_syncingFocus;
    m_syncingFocus = true;
    refreshSlots();
    refreshVisibility();
    refreshSample();
    refreshMediaLists();
    refreshGameList();
    // Puts back the former value instead of false: a call made while the flag was already set must
    // not clear it for the code around it.
    m_syncingFocus = syncing;
}

void EditForm::refreshSlots()
{
    for (int k = 1; k <= editor::SlotCount; ++k) {
        txtType1[k]->showValue(m_model.typeBox[k]);
        txtContent1[k]->showValue(m_model.contentBox[k]);
        // The base colour of an unselected slot comes from the application's palette and not from
        // the box's own, which may still hold the selected colour from the last refresh.
        const QColor colour = k == m_model.SelectedSlot
                                  ? SelectedColour
                                  : QApplication::palette(txtType1[k]).color(QPalette::Base);
        setBase(txtType1[k], colour);
        setBase(txtContent1[k], colour);
        // Paging moves the items under fixed boxes, so a slot stands for another item afterwards.
        // The spoken names carry the item's number and have to follow.
        const int item = m_model.itemOfSlot(k);
        nameBox(txtType1[k], QString(texts::ItemTypeBox).arg(item));
        nameBox(txtContent1[k], QString(texts::ItemContentBox).arg(item));
    }
    txtCategory->showValue(m_model.categoryBox);
    txtDirName->showValue(m_model.dirNameBox);
    setBase(txtDirName, m_model.dirNameYellow ? YellowColour : QColor(Qt::white));
    labNumOfPairs->setText(m_model.numOfPairsText());
}

void EditForm::refreshVisibility()
{
    // The model's flags decide here at each refresh. Showing or hiding one of these controls
    // directly lasts only until the next step, so a change belongs in the flag.
    cmdSave->setVisible(m_model.saveVisible);
    cmdSave->setEnabled(m_model.saveEnabled);
    cmdNew->setVisible(m_model.newVisible);
    cmdLoadPicture->setVisible(m_model.mediaButtonsVisible);
    cmdLoadSound->setVisible(m_model.mediaButtonsVisible);
    for (QWidget* control : std::initializer_list<QWidget*>{Drive1, Dir1, File1, cmdCancel})
        control->setVisible(m_model.mediaListsVisible);
}

void EditForm::refreshGameList()
{
    dlbGameList->setVisible(m_model.gameListVisible);
    flbGameList->setVisible(m_model.gameListVisible);
    if (!m_model.gameListVisible) {
        // Forgetting the path makes the next opening set both lists again, even when the folder is
        // the same as last time.
        m_listedPath.clear();
        return;
    }
    // refresh() runs after each step and focus move; while the folder is unchanged, the open lists
    // are not set again.
    if (m_listedPath == m_files.gameListPath())
        return;
    m_listedPath = m_files.gameListPath();
    dlbGameList->setPath(m_listedPath);
    flbGameList->setPath(m_listedPath);
}

// The keyboard focus follows the rules' focus; moving it raises no events of its own.
void EditForm::syncFocus()
{
    QWidget* wanted = widgetOf(m_model.focus());
    // The focus is moved only when it is somewhere else, so a refresh during typing does not
    // disturb the box. With no widget wanted, it stays on the button or list that has it.
    if (wanted && focusWidget() != wanted) {
        m_syncingFocus = true;
        wanted->setFocus(Qt::OtherFocusReason);
        m_syncingFocus = false;
    }
    // A request that is good for one time: it waits until the focus is in the directory box and is
    // then cleared. Left set, it would select the whole name at each refresh, and the next key
    // would replace it.
    if (m_model.dirNameSelectAll && m_model.focus().box == editor::FocusBox::DirName) {
        txtDirName->selectAll();
        m_model.dirNameSelectAll = false;
    }
}

// Pictures, sounds, the item fields and the sample area

void EditForm::connectItemFields()
{
    connect(cmdLoadPicture, &QPushButton::clicked, this,
            [this] { run([this] { m_model.cmdLoadPicture_Click(); }); });
    connect(cmdLoadSound, &QPushButton::clicked, this,
            [this] { run([this] { m_model.cmdLoadSound_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { run([this] { m_model.cmdCancel_Click(); }); });
    connect(m_browser, &editor::MediaBrowser::fileClicked, this,
            [this](const QString& folder, const QString& name) {
                // Capturing by reference is enough, because run() finishes the step before the
                // signal's arguments go away.
                run([&] { m_model.File1_Click(folder, name); });
            });
    connect(m_browser, &editor::MediaBrowser::fileChosen, this,
            [this](const QString& folder, const QString& name) {
                run([&] { m_model.File1_DblClick(folder, name); });
            });
    connect(cmdPlaySound, &QPushButton::clicked, this,
            [this] { run([this] { m_model.cmdPlaySound_Click(); }); });

    for (int k = 1; k <= editor::SlotCount; ++k) {
        connect(txtType1[k], &QLineEdit::returnPressed, this, [this, k] {
            // Not wrapped in run(), which would take the focus out of the box before the rules see
            // the Enter key. The refresh() then moves the keyboard to wherever the rules have put
            // the focus.
            m_model.txtType1_Enter(k);
            refresh();
        });
        // After the grid's own handler has taken the new text.
        connect(txtContent1[k], &QLineEdit::textEdited, this, [this, k] {
            m_model.txtContent1_Change(k);
            // Only the sample is redrawn for a keystroke; the whole screen follows just when
            // edited() had to correct the focus.
            refreshSample();
        });
        txtContent1[k]->setRefusedCharacters(QStringLiteral("\""),
                                             [this] { m_model.contentQuoteRefused(); });
        txtContent1[k]->setLongestText(widgets::MaxCardTextChars,
                                       [this] { m_model.itemTooLong(); });
    }
    txtCategory->setRefusedCharacters(QStringLiteral(".\""),
                                      [this] { m_model.categoryCharacterRefused(); });
    connectSampleCard();
}

void EditForm::connectSampleCard()
{
    connect(SampleCard, &editor::SampleCard::gotFocus, this, [this](bool ofWindow) {
        // The same rule as in boxFocusMoved(): neither a focus set by syncFocus() nor one that
        // comes back with the window during a step is the user's doing.
        if (m_syncingFocus || (ofWindow && m_inStep))
            return;
        cardFocused();
        refresh();
    });
    connect(SampleCard, &editor::SampleCard::lostFocus, this, [this] {
        // By the time the loss arrives, the model may already have its focus in another box. Only
        // a loss while the card is still the one held may clear it, or the new focus would be
        // wiped out.
        if (m_syncingFocus || m_model.focus().box != editor::FocusBox::SampleCard)
            return;
        m_model.focusElsewhere();
        refresh();
    });
    connect(SampleCard, &editor::SampleCard::keyPressed, this, [this] {
        // The card's text goes into the model first, because refresh() hands sampleCardText back
        // to the sample area and an older text would undo the typing. cardFocused() then makes
        // sure that the rules handle the key with the card as their focus.
        m_model.sampleCardText = SampleCard->text();
        cardFocused();
        m_model.SampleCard_KeyPress();
        refresh();
    });
    connect(SampleCard, &editor::SampleCard::keyReleased, this, [this] {
        m_model.sampleCardText = SampleCard->text();
        m_model.SampleCard_KeyUp();
        refresh();
    });
}

// Typing on the card means it has the focus, however the focus came to it: after a step from
// the keyboard or a message box the rules may have taken it while the window left it there.
void EditForm::cardFocused()
{
    // Asked first, so that the rules take up the card once and not anew with each key.
    if (m_model.focus().box != editor::FocusBox::SampleCard)
        m_model.setFocus({editor::FocusBox::SampleCard, 0});
}

// The Click of a content box and of the category box comes after its GotFocus.
void EditForm::boxClicked(QObject* box)
{
    if (box == txtCategory) {
        m_model.txtCategory_Click();
        return;
    }
    // A release over a type box or the directory box matches nothing here and has no step of its
    // own.
    for (int k = 1; k <= editor::SlotCount; ++k) {
        if (box == txtContent1[k]) {
            m_model.txtContent1_Click(k);
            refresh();
            return;
        }
    }
}

void EditForm::refreshSample()
{
    m_sample->show(m_model.sample, m_model.sampleCardText, m_model.SamplePicture);
}

// The file list shows its folder anew each time the browser opens, in the pattern chosen.
void EditForm::refreshMediaLists()
{
    if (m_model.mediaListsVisible && File1->pattern() != m_model.mediaPattern)
        m_browser->setPattern(m_model.mediaPattern);
    // Looks for the change from hidden to shown by comparing with the last refresh. With the
    // browser open over three refreshes, the folder is read again at the first of them only.
    if (m_model.mediaListsVisible && !m_browserShown)
        File1->refresh();
    // Noted at hidden refreshes as well; otherwise a second opening would not count as new and
    // would show the old list of files.
    m_browserShown = m_model.mediaListsVisible;
}

void EditForm::playFile(const QString& path)
{
    // playSound() uses the same player, so the file has to be set before each PlayWave().
    OmegaWave1.WaveFile = path;
    OmegaWave1.PlayWave();
}

// Rows copied from a spreadsheet fill the grid from the slot on; Ctrl+Z right after takes the
// paste back. A single value is pasted and undone by the box itself.
bool EditForm::listKey(QObject* box, QKeyEvent* event)
{
    const editor::Focus focus = focusOf(box);
    // Outside the grid there are no rows to fill, so those boxes keep their own paste and undo.
    if (focus.box != editor::FocusBox::Type && focus.box != editor::FocusBox::Content)
        return false;
    if (event->matches(QKeySequence::Paste)) {
        const QString text = QGuiApplication::clipboard()->text();
        if (!editor::ListActions::isRows(text))
            return false;
        // The slot was worked out before this call, since run() takes the focus out of the model
        // before the paste begins.
        run([this, &focus, &text] { m_lists->paste(focus.slot, text); });
        return true;
    }
    if (event->matches(QKeySequence::Undo) && m_lists->canUndoPaste()) {
        // Taken out before run(), whose first line forgets the paste and would drop the snapshot
        // along with it. canUndoPaste() has just said that there is one, so `before` can be used
        // without another test.
        const std::optional<editor::ItemsSnapshot> before = m_lists->takePaste();
        run([this, &before] { before->restore(m_model); });
        return true;
    }
    return false;
}

// File > Print Cards... prints the items as they stand, saved or not.
void EditForm::mnuPrintCards_Click()
{
    run([this] {
        QList<records::Item> items;
        // Goes through the model's items, which count from 1, and not through the boxes, so items
        // paged out of the grid are printed too. Type and content are trimmed for the printed list
        // only. With no items, an empty list is passed on.
        for (int i = 1; i <= m_model.ItemCount; ++i)
            items.append(records::Item{records::trimmedSpaces(m_model.ItemTypes[i]),
                                       records::trimmedSpaces(m_model.ItemContents[i])});
        m_context.screens.showPrintCards(this, m_model.categoryBox, m_model.gamesetFolder(),
                                         items);
    });
}
