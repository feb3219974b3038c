// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/help/helpabout.h"

#include "artwork/artwork.h"
#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "game/help/opentexteditor.h"
#include "platform/programfolders.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "widgets/fitlabel.h"
#include "widgets/fixedscreen.h"
#include "widgets/menus.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

// Builds a fixed-size window of labels and one button over a background picture, with a menu bar,
// and turns clicks, keys and menu entries into closing it or opening the game folder, the category
// index or the help text. Construction has a fixed order: makeFixedScreen supplies m_background
// and the layout, which buildMenus and buildControls then use without a null check. Opening goes
// through the services in m_context, which is held by reference and so must outlive the window.
// Position is not set here but by load().
HelpAbout::HelpAbout(GameContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    m_background = widgets::makeFixedScreen(this,
                                            QString(game::texts::AboutCaption)
                                                .arg(QLatin1String(game::texts::AboutTitleVersion)),
                                            artwork::Picture::AboutBackground, QSize(7365, 2715));

    buildMenus();
    buildControls();
}

// Only the top left corner is used, so the zero width and height have no effect on the window's
// size. There is nothing here that can fail, and the result is always true.
bool HelpAbout::load()
{
    move(platform::fromTwips(885, 1665, 0, 0).topLeft());
    return true;
}

void HelpAbout::buildMenus()
{
    auto* bar = new QMenuBar(this);
    // Needs the layout that makeFixedScreen put on this window; layout() is null without one.
    layout()->setMenuBar(bar);

    QMenu* file = widgets::addFileMenu(bar);
    mnuExit = widgets::addExitEntry(file);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = widgets::addMenu(bar, "mnuEditCategories", game::texts::EditCategoriesMenu);
    mnuEditINI = widgets::addEntry(edit, "mnuEditINI", game::texts::EditCategoriesEntry);
    connect(mnuEditINI, &QAction::triggered, this, &HelpAbout::editIniClicked);

    QMenu* help = widgets::addHelpMenu(bar);
    mnuHowTo = widgets::addHowToPlayEntry(help);
    // With this as the context object, the connection ends with the window, so the lambda cannot
    // run on a destroyed one.
    connect(mnuHowTo, &QAction::triggered, this,
            [this] { OpenHelpText(m_context); });
}

void HelpAbout::buildControls()
{
    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    // Places are in twips, relative to m_background, and have to stay inside its 7365 by 2715: the
    // widest rows end at 240 + 6975 = 7215.
    Label1 = addLabel("Label1", game::texts::AboutName, platform::fromTwips(240, 0, 6855, 375),
                      13.5, false, centred);
    Label9 = addLabel("Label9", game::texts::AboutSummary, platform::fromTwips(240, 360, 6975, 375),
                      9.75, true, centred);
    Label2 = addLabel("Label2", game::texts::AboutOrigin, platform::fromTwips(240, 720, 6855, 375),
                      13.5, false, centred);
    Label3 = addLabel("Label3", game::texts::AboutCreate, platform::fromTwips(240, 1080, 6975, 375),
                      12, true, left);
    Label4 = addLabel("Label4", game::texts::AboutDetails,
                      platform::fromTwips(2160, 1440, 1935, 375), 12, true, left);
    Label5 = addLabel("Label5", game::texts::AboutMore, platform::fromTwips(4080, 1440, 3015, 375),
                      12, true, left);
    // The label shows a form of the path made for the player. openGameFolder reads programFolder
    // itself, so shortening or rewording the caption cannot change which folder opens. The label
    // ends at 2160 + 3735 = 5895, just short of the button at 6000.
    Label6 = addLabel("Label6", platform::pathForPlayer(m_context.services.programFolder),
                      platform::fromTwips(2160, 1800, 3735, 255), 12, true, left);
    // A long path is shortened in the middle, the whole of it then in the tool tip.
    Label6->setSmallestSize(9);
    Label6->setWhenTooLong(widgets::FitLabel::TooLong::ShortenMiddle);
    QPalette darkBlue = Label6->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    Label6->setPalette(darkBlue);
    Label6->setCursor(Qt::PointingHandCursor);
    Label6->setAccessibleDescription(game::texts::AboutFolderTip);
    // A QLabel has no clicked signal, so eventFilter watches its mouse events instead.
    Label6->installEventFilter(this);
    labVersion = addLabel("labVersion", QString(game::texts::AboutVersion).arg(TWZ_VERSION),
                          platform::fromTwips(2160, 2160, 3735, 255), 9.75, false, left);

    Command1 = new QPushButton(game::texts::BackCaption, m_background);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(platform::fromTwips(6000, 2040, 1215, 495));
    Command1->setFont(platform::screenFont(13.5));
    // Outside a QDialog this flag does not bring Enter to the button from other widgets;
    // keyPressEvent does that.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

// The label belongs to m_background, which deletes it; the pointers kept in the members own
// nothing.
widgets::FitLabel* HelpAbout::addLabel(const char* name, const QString& caption, QRect place,
                                       qreal pointSize, bool bold, Qt::Alignment alignment)
{
    auto* label = new widgets::FitLabel(caption, m_background);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(platform::screenFont(pointSize, bold));
    label->setAlignment(alignment);
    return label;
}

// Back is both the default and the cancel button: Enter and Esc press it wherever the focus is.
void HelpAbout::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Going through click() keeps one way out: the keys follow the same connection to close()
        // as the mouse.
        Command1->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool HelpAbout::eventFilter(QObject* watched, QEvent* event)
{
    // The type test must come before the cast, since only a mouse event may be read as a
    // QMouseEvent.
    if (watched == Label6 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openGameFolder();
        // True ends the event here, so the label itself does not get this release.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The desktop's opener shows a folder in the file manager.
void HelpAbout::openGameFolder()
{
    // The callback may run after this window has gone, so it captures the message boxes and a copy
    // of the path, never this.
    platform::MessageBoxes& messages = m_context.services.messages;
    const QString folder = m_context.services.programFolder;
    // The kind of failure is ignored: each one gives the same message, naming the folder.
    m_context.services.textEditor.openFile(folder, [&messages, folder](platform::EditorFailure) {
        messages.error(QString(game::texts::FolderNotOpened).arg(folder),
                       game::texts::ErrorTitle);
    });
}

void HelpAbout::editIniClicked()
{
    m_context.services.messages.information(game::texts::IniNote,
                                            game::texts::ShortInformationTitle);
    // The name is looked up in the program folder first; if it is not found there, an error box
    // appears and no editor is started.
    OpenInTextEditor(m_context, game::texts::CategoryIndexFile);
}
