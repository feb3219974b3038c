// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/frmcardinstall.h"

#include "installer/archivemessage.h"
#include "installer/backgroundpanel.h"
#include "installer/gamesetinstall.h"
#include "installer/gamesetscan.h"
#include "installer/installertexts.h"
#include "platform/display.h"
#include "platform/gameargument.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "records/gamesetarchive.h"
#include "records/recordfile.h"
#include "widgets/accessibility.h"
#include "widgets/drivelist.h"
#include "widgets/fitlabel.h"
#include "widgets/focusring.h"
#include "widgets/folderlist.h"
#include "widgets/menus.h"
#include "widgets/placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStatusBar>
#include <QWindow>

namespace installer
{
namespace
{

// Control places are in twips, relative to the area below the menu bar.
constexpr int ClientWidthTwips = 9540;
// Includes the status bar but not the menu bar, whose height the constructor adds when it sizes
// the window.
constexpr int ClientHeightTwips = 6930;
constexpr int StatusHeightTwips = 255;
// Element 0 only fills the unused index, as rows count from 1. Each row lies 360 twips below the
// one before: row 1 at 2640, row 2 at 3000, row 10 at 2640 + 9 * 360 = 5880. A row is 255 high,
// which leaves 105 twips between rows.
constexpr std::array<int, RowsPerPage + 1> RowTops{0,    2640, 3000, 3360, 3720, 4080,
                                                   4440, 4800, 5160, 5520, 5880};
// The completion texts' colour, &H00C0C0FF.
const QColor CompletionColour(255, 192, 192);
const QColor CompletionBackdrop(64, 24, 40);
constexpr int CompletionMarginPixels = 3;

QFont plainFont()
{
    return platform::screenFont(8.25);
}

QFont boldFont()
{
    return platform::screenFont(9.75, true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    // Setting the role without a colour group covers the active, inactive and disabled states
    // alike, so the text keeps its colour in each of them.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Installer labels lay their text out as a QLabel does, in whole pixels; a line too long even
// when drawn small (a long path) is shortened in the middle.
widgets::FitLabel* makeLabel(const QFont& font, QWidget* parent)
{
    auto* label = new widgets::FitLabel(parent);
    // A framed QLabel with no indent set moves its text in by about half an "x"; zero keeps the
    // framed row titles at the margin given to them.
    label->setIndent(0);
    label->setMeasure(platform::TextMeasure::WholePixels);
    label->setWhenTooLong(widgets::FitLabel::TooLong::ShortenMiddle);
    label->setBaseFont(font);
    return label;
}

// The light completion colour reads clearly only on a dark backdrop of its own (a contrast of
// about 9 to 1), whatever the background picture shows behind it.
void setCompletionColour(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, CompletionColour);
    palette.setColor(QPalette::Window, CompletionBackdrop);
    label->setPalette(palette);
    // The backdrop colour is painted only when the label fills its own background.
    label->setAutoFillBackground(true);
    label->setMargin(CompletionMarginPixels);
}

// The one local gameset file (.twdz) a drag carries; empty for anything else.
QString droppedArchive(const QMimeData* data)
{
    // Exactly one URL counts, so two gameset files dragged together are refused. Only the name's
    // ending is looked at here, in either case; the contents are judged when openArchive opens the
    // file.
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile())
        return {};
    const QString path = data->urls().first().toLocalFile();
    return path.endsWith(QLatin1String(records::ArchiveEnding), Qt::CaseInsensitive) ? path
                                                                                     : QString();
}

} // namespace

frmCardInstall::frmCardInstall(platform::Services& services, const QString& startFolder,
                               QWidget* parent)
    : QMainWindow(parent), m_services(services)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    setWindowTitle(texts::caption());
    setFont(plainFont());
    widgets::centreOnFirstShow(this);
    createControls();
    createMenu();
    // A starting folder that is gone (the process's folder deleted) falls back to our own.
    if (!Dir1->setPath(startFolder))
        Dir1->setPath(m_services.programFolder);
    Drive1->showDriveOf(Dir1->path());
    connectHandlers();
    resize(platform::fromTwips(ClientWidthTwips),
           menuBar()->sizeHint().height() + platform::fromTwips(ClientHeightTwips));
    m_chooseFile = [this] {
        return QFileDialog::getOpenFileName(
            this, QString(texts::OpenArchiveTitle),
            QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
            QString(texts::ArchiveFilter));
    };
}

// Defined here because the header only declares GamesetArchive, and the unique_ptr holding one
// needs the complete type to destroy it.
frmCardInstall::~frmCardInstall() = default;

void frmCardInstall::createControls()
{
    m_panel = new BackgroundPanel(this);
    setCentralWidget(m_panel);

    auto boldLabel = [this](const char* name, const QString& text, QRect place, bool wrap) {
        auto* label = makeLabel(boldFont(), m_panel);
        label->setObjectName(QLatin1String(name));
        // Black on the light background picture, whatever the desktop's colours.
        setTextColour(label, Qt::black);
        label->setWordWrap(wrap);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(place);
        label->setText(text);
        return label;
    };
    labText1 = boldLabel("labText1", texts::Text1, platform::fromTwips(480, 240, 5295, 735), true);
    Label4 = boldLabel("Label4", "", platform::fromTwips(240, 960, 5295, 255), false);
    labText2 = boldLabel("labText2", texts::Text2, platform::fromTwips(480, 1200, 5295, 735), true);
    labSelect = boldLabel("labSelect", texts::SelectCaption,
                          platform::fromTwips(480, 2160, 735, 255), false);
    labGameTitle = boldLabel("labGameTitle", texts::GameTitleCaption,
                             platform::fromTwips(2160, 2160, 1335, 255), false);

    for (int i = 1; i <= RowsPerPage; ++i) {
        Check1[i] = new QCheckBox(m_panel);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[i]->setGeometry(platform::fromTwips(480, RowTops[i], 255, 255));
        Check1[i]->setEnabled(false);

        labTitle[i] = makeLabel(plainFont(), m_panel);
        labTitle[i]->setObjectName(QStringLiteral("labTitle%1").arg(i));
        labTitle[i]->setGeometry(platform::fromTwips(840, RowTops[i], 3975, 255));
        labTitle[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        labTitle[i]->setLineWidth(1);
        labTitle[i]->setMargin(1);
        labTitle[i]->setAutoFillBackground(true);
        QPalette palette = labTitle[i]->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        labTitle[i]->setPalette(palette);
        showTitle(i, {});
    }

    auto button = [this](const char* name, const QString& text, QRect place) {
        auto* push = new QPushButton(text, m_panel);
        push->setObjectName(QLatin1String(name));
        push->setGeometry(place);
        return push;
    };
    cmdUp = button("cmdUp", texts::UpCaption, platform::fromTwips(4920, 2640, 735, 375));
    cmdDown = button("cmdDown", texts::DownCaption, platform::fromTwips(4920, 5760, 735, 375));
    cmdUp->hide();
    cmdDown->hide();
    cmdInstall =
        button("cmdInstall", texts::InstallCaption, platform::fromTwips(6000, 4800, 2775, 375));
    cmdPlay = button("cmdPlay", texts::ReturnCaption, platform::fromTwips(6000, 5280, 2775, 375));
    cmdExit = button("cmdExit", texts::ExitCaption, platform::fromTwips(6000, 5760, 2775, 375));

    Drive1 = new widgets::DriveList(m_services.drives, m_panel);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(platform::fromTwips(6600, 600, 2175, 315));
    Dir1 = new widgets::FolderList(m_services.files, m_panel);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(platform::fromTwips(6600, 960, 2175, 3240));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(platform::fromTwips(StatusHeightTwips));
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    m_status = makeLabel(plainFont(), StatusBar1);
    m_status->setObjectName(QStringLiteral("labStatus"));
    // Given before the status bar places the label, the text is not fitted to a default size.
    setStatusText(texts::StatusAtStart);
    StatusBar1->addWidget(m_status, 1);
    setStatusBar(StatusBar1);

    // Tab: the drive and the folder, the gamesets and their pages, then the three commands.
    // The focused control is ringed, the drive first.
    QList<QWidget*> tabOrder{Drive1, Dir1};
    for (int i = 1; i <= RowsPerPage; ++i)
        tabOrder.append(Check1[i]);
    tabOrder << cmdUp << cmdDown << cmdInstall << cmdPlay << cmdExit;
    widgets::setTabOrder(tabOrder);
    widgets::pressOnEnter(m_panel);
    widgets::showFocusRing(this);
    Drive1->setFocus();
}

// A row's title; screen readers hear its check box by it.
void frmCardInstall::showTitle(int row, const QString& title)
{
    labTitle[row]->setText(title);
    // A row without a title is named by its number, so that its box is not left nameless.
    Check1[row]->setAccessibleName(title.isEmpty() ? QString(texts::SelectGameset).arg(row)
                                                   : title);
}

void frmCardInstall::createMenu()
{
    QMenu* file = widgets::addFileMenu(menuBar());
    mnuOpenArchive = widgets::addEntry(file, "mnuOpenArchive", QString(texts::OpenArchiveEntry));
    file->addSeparator();
    mnuExit = widgets::addExitEntry(file);
}

// Needs the controls and the menu entries to exist. QComboBox::activated and QCheckBox::clicked
// come from the user's actions and not from values set in code, which is why setCheckValue calls
// checkClicked itself.
void frmCardInstall::connectHandlers()
{
    // The user's choice counts, the same drive again included: after browsing away it opens
    // the disc's gamesets folder again.
    connect(Drive1, &QComboBox::activated, this, [this] { driveChanged(); });
    connect(Dir1, &widgets::FolderList::pathChanged, this, [this] { folderChanged(); });
    connect(Dir1, &widgets::FolderList::pathRefused, this,
            [this] { setStatusText(texts::StatusNoGamesets); });
    // The row number is captured by value, so each box reports its own row after the loop has
    // ended.
    for (int i = 1; i <= RowsPerPage; ++i)
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { checkClicked(i); });
    connect(cmdUp, &QPushButton::clicked, this, [this] { upClicked(); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { downClicked(); });
    connect(cmdInstall, &QPushButton::clicked, this, [this] { installClicked(); });
    connect(cmdPlay, &QPushButton::clicked, this, [this] { playClicked(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { exitClicked(); });
    connect(mnuExit, &QAction::triggered, this, [this] { menuExitClicked(); });
    connect(mnuOpenArchive, &QAction::triggered, this, [this] { menuOpenArchiveClicked(); });
}

// Called once the window is built: the constructor sets the folder before the handlers are
// connected, so nothing has been listed until this runs.
void frmCardInstall::load()
{
    ScanGamesets();
}

QString frmCardInstall::statusText() const
{
    // The whole text, even where the label shows a long path shortened in the middle.
    return m_status->fullText();
}

void frmCardInstall::setStatusText(const QString& text)
{
    m_status->setText(text);
}

// Fills the first page only, where row and entry numbers are the same: with 23 gamesets, rows 1 to
// 10 get titles here and the others wait for ShowPage. Rows past the last gameset are not touched,
// so callers clear old rows first.
void frmCardInstall::ScanGamesets()
{
    setStatusText(texts::StatusScanning);
    const bool scanned = installer::ScanGamesets(m_services.files, Dir1->path(), m_list);
    for (int row = 1; row <= std::min(m_list.GamesetCount(), RowsPerPage); ++row) {
        showTitle(row, m_list.GamesetTitles(row));
        Check1[row]->setEnabled(true);
    }
    setStatusText(scanned ? foundStatus(m_list) : QString(texts::StatusNoGamesets));
    // Exactly ten gamesets fit the page and do not bring up the buttons; an eleventh does.
    if (m_list.GamesetCount() > RowsPerPage) {
        cmdUp->show();
        cmdDown->show();
    }
}

void frmCardInstall::clearRows()
{
    // Emptied before the boxes are unticked: setCheckValue runs checkClicked, which then finds no
    // entry to change.
    m_list.clear();
    for (int row = 1; row <= RowsPerPage; ++row) {
        showTitle(row, {});
        setCheckValue(row, 0);
        Check1[row]->setEnabled(false);
    }
}

void frmCardInstall::folderChanged()
{
    // m_archive decides what Install does. Dropping it here makes the next install copy from the
    // folder, not from a gameset file listed earlier.
    m_archive.reset();
    m_archivePath.clear();
    if (m_list.GamesetCount() > 0) {
        clearRows();
        // Shows the emptied rows at once, as the search and scan below hold up this thread.
        repaint();
    }
    m_list.clear();
    // A quick look for matching names; the scan that reads titles runs only when there is at least
    // one.
    const QStringList found = m_services.files.findEntries(Dir1->path(), QStringLiteral("*.twd"),
                                                           platform::EntryKinds::FilesAndFolders);
    if (found.isEmpty())
        setStatusText(texts::StatusNoGamesets);
    else
        ScanGamesets();
}

// Moves to the chosen drive's root and on into the product disc's gameset folder when the
// drive holds one. The status text is the one of the last folder reached.
void frmCardInstall::driveChanged()
{
    const QString root = Drive1->currentText();
    if (!Dir1->setPath(root)) {
        setStatusText(texts::StatusNoGamesets);
        return;
    }
    // Each name is looked for inside the folder reached by the step before, so the second is
    // sought within the first. The rows are not filled here: folderChanged does that when the
    // folder list reports its new path.
    for (const char* name : {texts::DiscFolder, texts::DiscGamesetsFolder}) {
        const QString inner = m_services.files.resolvedPath(Dir1->path() + '/' + name);
        // No such folder is the normal case for a drive that is not the product disc; the list
        // stays at the folder already reached.
        if (inner.isEmpty())
            return;
        if (!Dir1->setPath(inner)) {
            setStatusText(texts::StatusNoGamesets);
            return;
        }
        repaint();
    }
}

void frmCardInstall::openArchive(const QString& path)
{
    if (m_installing)
        return;
    records::ArchiveProblem problem;
    auto archive = records::GamesetArchive::open(path, problem);
    if (!archive) {
        m_services.messages.error(archiveMessage(problem, path), texts::ErrorTitle);
        return;
    }
    const QString title = records::displayText(archive->title());
    if (const QString refusal = nameRefusal(archive->name(), title); !refusal.isEmpty()) {
        m_services.messages.error(refusal, texts::ErrorTitle);
        return;
    }
    clearRows();
    m_list.add(archive->name(), title);
    showTitle(1, title);
    Check1[1]->setEnabled(true);
    setCheckValue(1, 1);
    m_archive = std::move(archive);
    m_archivePath = path;
    setStatusText(QString(texts::StatusArchiveOpened).arg(path));
}

void frmCardInstall::menuOpenArchiveClicked()
{
    const QString path = m_chooseFile ? m_chooseFile() : QString();
    if (!path.isEmpty())
        openArchive(path);
}

void frmCardInstall::dragEnterEvent(QDragEnterEvent* event)
{
    // Without accepting the drag here, Qt would send no drop event for it.
    if (!m_installing && !droppedArchive(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmCardInstall::dropEvent(QDropEvent* event)
{
    const QString path = droppedArchive(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openArchive(path);
}

void frmCardInstall::checkClicked(int row)
{
    // The same row stands for a different entry on each page, so the tick is stored by entry and
    // outlives paging. Rows without an entry, as in a cleared list, store nothing.
    const int k = m_list.entryOfRow(row);
    if (m_list.isEntry(k))
        m_list.setGamesetSelected(k, Check1[row]->isChecked() ? 1 : 0);
}

// Sets a check box as the program does: its click handler runs as for the user's click.
void frmCardInstall::setCheckValue(int row, int value)
{
    {
        // Keeps other signals of the box quiet until the brace closes; the handler is then called
        // directly, so it runs exactly once. Only the value 1 ticks the box.
        const QSignalBlocker blocker(Check1[row]);
        Check1[row]->setChecked(value == 1);
    }
    checkClicked(row);
}

// Redraws the rows from m_list after the page has moved, so setCheckValue writes each entry's own
// tick back to it unchanged. On a short last page the list is also asked about rows past its end,
// and an empty title disables such a row.
void frmCardInstall::ShowPage()
{
    for (int row = 1; row <= RowsPerPage; ++row) {
        const int k = m_list.entryOfRow(row);
        setCheckValue(row, m_list.GamesetSelected(k));
        const QString& title = m_list.GamesetTitles(k);
        showTitle(row, title);
        Check1[row]->setEnabled(!title.isEmpty());
    }
}

void frmCardInstall::downClicked()
{
    // The result tells whether the page moved; at the last page the rows are left alone.
    if (m_list.nextPage())
        ShowPage();
}

void frmCardInstall::upClicked()
{
    if (m_list.previousPage())
        ShowPage();
}

void frmCardInstall::installClicked()
{
    if (m_list.GamesetCount() > 0 && m_list.hasSelection())
        BeginInstall();
    else
        m_services.messages.error(texts::NothingSelected, texts::ErrorTitle);
}

void frmCardInstall::BeginInstall()
{
    GamesetInstall install(m_services.files, m_services.messages, m_services.programFolder);
    // A gameset refused before anything is written leaves the screen as it was.
    if (!m_archive && !install.checkGamesets(Dir1->path(), m_list))
        return;
    m_installing = true;
    mnuOpenArchive->setEnabled(false);
    m_pagesShown = !cmdUp->isHidden();
    setSelectionVisible(false);
    labText1->hide();
    labText2->hide();

    install.setStatusHandler([this](const QString& text) { showProgress(text); });
    m_copying = true;
    qApp->installEventFilter(this);
    const bool installed =
        m_archive ? installArchive(install) : install.InstallGamesets(Dir1->path(), m_list);
    qApp->removeEventFilter(this);
    m_copying = false;
    if (installed) {
        m_lastInstalled = install.lastInstalled();
        finishInstall();
    }
}

// True when installed; a folder kept leaves the screen as it was before Install.
bool frmCardInstall::installArchive(GamesetInstall& install)
{
    switch (install.InstallArchive(*m_archive, m_archivePath)) {
    case ArchiveInstall::Installed:
        return true;
    // The user kept the existing folder. Nothing has been unpacked at that point, so the selection
    // can simply come back.
    case ArchiveInstall::Declined:
        restoreSelection();
        return false;
    // InstallArchive has already shown the error in a message box.
    case ArchiveInstall::Failed:
        break;
    }
    return false;
}

void frmCardInstall::restoreSelection()
{
    labText1->show();
    labText2->show();
    setSelectionVisible(true);
    // Comes after setSelectionVisible(true), which shows UP and DOWN regardless; this hides them
    // again if there was only one page.
    cmdUp->setVisible(m_pagesShown);
    cmdDown->setVisible(m_pagesShown);
    m_installing = false;
    mnuOpenArchive->setEnabled(true);
}

// Shows a step's status at once: the install runs on this thread and takes no input meanwhile.
void frmCardInstall::showProgress(const QString& text)
{
    setStatusText(text);
    // Paints now rather than when control returns to the event loop, which happens only after the
    // install.
    repaint();
    // Delivers the input that piled up during the last step while eventFilter still drops it. Left
    // in the queue, a click could act once the copy is over.
    QApplication::processEvents();
}

void frmCardInstall::finishInstall()
{
    // The backdrop's margin first: the texts are fitted to the room it leaves.
    setCompletionColour(labText1);
    setCompletionColour(labText2);
    // The longer completion text reaches into the free room up to the drive list, so that it
    // stays readable.
    labText1->resize(platform::fromTwips(6000), labText1->height());
    labText1->setText(texts::CompleteText1);
    labText2->setText(texts::CompleteText2);
    labText1->show();
    labText2->show();
    cmdExit->show();
    cmdPlay->show();
    m_list.clearSelection();
    for (int row = 1; row <= RowsPerPage; ++row)
        setCheckValue(row, 0);
    setSelectionVisible(true);
    m_installing = false;
    mnuOpenArchive->setEnabled(true);
}

// Covers what is used to choose and start an install. The two texts and the Return and Exit
// buttons are left out, so callers handle the texts themselves.
void frmCardInstall::setSelectionVisible(bool visible)
{
    for (int row = 1; row <= RowsPerPage; ++row) {
        Check1[row]->setVisible(visible);
        labTitle[row]->setVisible(visible);
    }
    // The element type is spelled out because the controls are of different classes, from which a
    // bare braced list could not deduce one.
    for (QWidget* control : std::initializer_list<QWidget*>{labSelect, labGameTitle, cmdUp, cmdDown,
                                                            cmdInstall, Drive1, Dir1})
        control->setVisible(visible);
}

void frmCardInstall::playClicked()
{
    const QString game = m_services.inProgramFolder(texts::GameProgram);
    if (m_services.processes.startDetached(game, platform::categoryArguments(m_lastInstalled)))
        close();
    else
        m_services.messages.error(texts::GameNotStarted, texts::ErrorTitle);
}

void frmCardInstall::exitClicked()
{
    // Closes without asking, unlike the menu's Exit entry.
    close();
}

void frmCardInstall::menuExitClicked()
{
    if (m_services.messages.askYesNo(texts::AskExit, texts::ProgramTitle))
        close();
}

// While files are copied the screen repaints but takes no input: clicks and keys are dropped,
// not kept for later. A message box shown meanwhile is a window of its own and takes them.
bool frmCardInstall::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the events of the whole application, so those for other windows must pass,
    // or a question asked during the install could not be answered.
    if (m_copying && isInThisWindow(watched)) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        // A key that belongs to a menu shortcut arrives as these two kinds of event, so dropping
        // key presses alone would let it through.
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool frmCardInstall::isInThisWindow(const QObject* object) const
{
    // A message box is its own window() even when this one is its parent, so its widgets do not
    // count as part of this window.
    if (object->isWidgetType())
        return static_cast<const QWidget*>(object)->window() == this;
    // Input reaches the native QWindow before any widget, so that object has to be recognised as
    // well. The handle is null until the native window exists, and then nothing matches.
    return object->isWindowType() && object == static_cast<const QObject*>(windowHandle());
}

// Nor does it close: the copy runs to its end.
void frmCardInstall::closeEvent(QCloseEvent* event)
{
    // BeginInstall is still running on this object, and an accepted close would lead to its
    // deletion.
    if (m_copying)
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}

} // namespace installer
