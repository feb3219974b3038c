#include "game/help/helpabout.h"

#include "artwork/artwork.h"
#include "game/gamecontext.h"
#include "game/help/fitlabel.h"
#include "game/help/fixedscreen.h"
#include "game/help/opentexteditor.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

namespace
{

const QString ProjectPage = QStringLiteral("twindle-zodovovavor.example.org");
const QString IniNote = QStringLiteral(
    "NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY "
    "AGAIN at the end of this game");

} // namespace

HelpAbout::HelpAbout(GameContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    m_background =
        makeFixedScreen(this, QStringLiteral("Twindle - Zodovovavor Version - Version 1.0"),
                        artwork::Picture::AboutBackground, QSize(7365, 2715));

    buildMenus();
    buildControls();
}

bool HelpAbout::load()
{
    move(platform::fromTwips(885, 1665, 0, 0).topLeft());
    return true;
}

void HelpAbout::buildMenus()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    mnuExit = file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit Categories"));
    mnuEditINI = edit->addAction(QStringLiteral("Edit Categories in &INI File"), this,
                                 &HelpAbout::mnuEditINI_Click);
    mnuEditINI->setObjectName(QStringLiteral("mnuEditINI"));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    mnuHowTo = help->addAction(QStringLiteral("&How to Play"), this, [this] {
        OpenInTextEditor(m_context, QStringLiteral("qorvel.txt"));
    });
    mnuHowTo->setObjectName(QStringLiteral("mnuHowTo"));
    mnuHowTo->setShortcut(Qt::Key_F1);
}

void HelpAbout::buildControls()
{
    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    Label1 = addLabel("Label1", QStringLiteral("Twindle Zodovovavor"),
                      platform::fromTwips(240, 0, 6855, 375), 13.5, false, centred);
    Label9 =
        addLabel("Label9", QStringLiteral("A memory game of associations for one to four players"),
                 platform::fromTwips(240, 360, 6975, 375), 9.75, true, centred);
    Label2 = addLabel("Label2", QStringLiteral("Based on the classic Memory / Concentration Game"),
                      platform::fromTwips(240, 720, 6855, 375), 13.5, false, centred);
    Label3 = addLabel("Label3", QStringLiteral("Create your own association game!  See QORVEL.TXT"),
                      platform::fromTwips(240, 1080, 6975, 375), 12, true, left);
    Label4 = addLabel("Label4", QStringLiteral("(F1) for details."),
                      platform::fromTwips(2160, 1440, 1935, 375), 12, true, left);
    Label5 = addLabel("Label5", QStringLiteral("For more gamesets, see"),
                      platform::fromTwips(4080, 1440, 3015, 375), 12, true, left);
    Label6 =
        addLabel("Label6", ProjectPage, platform::fromTwips(2160, 1800, 3735, 255), 12, true, left);
    QPalette darkBlue = Label6->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    Label6->setPalette(darkBlue);

    Command1 = new QPushButton(QStringLiteral("Back"), m_background);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(platform::fromTwips(6000, 2040, 1215, 495));
    Command1->setFont(platform::screenFont(13.5));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

FitLabel* HelpAbout::addLabel(const char* name, const QString& caption, QRect place,
                              qreal pointSize, bool bold, Qt::Alignment alignment)
{
    auto* label = new FitLabel(caption, m_background);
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
        Command1->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void HelpAbout::mnuEditINI_Click()
{
    m_context.services.messages.information(IniNote, QStringLiteral("Twindle Information."));
    OpenInTextEditor(m_context, QStringLiteral("qorvel.ini"));
}
