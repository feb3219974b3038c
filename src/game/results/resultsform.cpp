#include "game/results/resultsform.h"

#include "game/gamecontext.h"
#include "game/help/fitlabel.h"
#include "game/help/fixedscreen.h"
#include "game/help/opentexteditor.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace
{

constexpr qreal ControlPointSize = 13.5;

} // namespace

ResultsForm::ResultsForm(GameContext& context, artwork::Picture background, QSize areaTwips,
                         int buttonTop, QWidget* parent)
    : QWidget(parent), m_context(context), OmegaWave1(context.sound)
{
    m_background = makeFixedScreen(this, QStringLiteral("Twindle - Zodovovavor Version"),
                                   background, areaTwips);

    buildMenus();
    buildButtons(buttonTop);
}

void ResultsForm::buildMenus()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    mnuPlayAgain = file->addAction(QStringLiteral("&Play Again"), this, &ResultsForm::playAgain);
    mnuPlayAgain->setObjectName(QStringLiteral("mnuPlayAgain"));
    mnuExit = file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    mnuHowTo = help->addAction(QStringLiteral("&How to Play"), this, [this] {
        OpenInTextEditor(m_context, QStringLiteral("qorvel.txt"));
    });
    mnuHowTo->setObjectName(QStringLiteral("mnuHowTo"));
    mnuHowTo->setShortcut(Qt::Key_F1);
    mnuAbout = help->addAction(QStringLiteral("&About"), this,
                               [this] { m_context.screens.showHelpAbout(); });
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
}

void ResultsForm::buildButtons(int buttonTop)
{
    cmdRestart = new QPushButton(QStringLiteral("Play Again"), m_background);
    cmdRestart->setObjectName(QStringLiteral("cmdRestart"));
    cmdRestart->setGeometry(platform::fromTwips(3360, buttonTop, 1815, 495));
    cmdRestart->setFont(platform::screenFont(ControlPointSize));
    connect(cmdRestart, &QPushButton::clicked, this, &ResultsForm::playAgain);

    cmdExit = new QPushButton(QStringLiteral("Exit"), m_background);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(platform::fromTwips(5400, buttonTop, 1815, 495));
    cmdExit->setFont(platform::screenFont(ControlPointSize));
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

FitLabel* ResultsForm::addLabel(const char* name, const QString& caption, QRect placeTwips,
                                Qt::Alignment alignment)
{
    auto* label = new FitLabel(caption, m_background);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(platform::fromTwips(placeTwips.x(), placeTwips.y(), placeTwips.width(),
                                           placeTwips.height()));
    label->setFont(platform::screenFont(ControlPointSize));
    label->setAlignment(alignment);
    return label;
}

void ResultsForm::playWinSound()
{
    OmegaWave1.WaveFile = m_context.systemSound(QStringLiteral("_win1.wav"));
    OmegaWave1.PlayWave();
}

// The launcher is shown before this screen closes, so the program never runs out of screens.
// The win sound is cut first: stopping it on closing would cut the new launcher's clicks.
void ResultsForm::playAgain()
{
    OmegaWave1.StopWave();
    m_soundStopped = true;
    m_context.screens.showIntroForm();
    close();
}

void ResultsForm::showEvent(QShowEvent* event)
{
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* where = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(where->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

void ResultsForm::closeEvent(QCloseEvent* event)
{
    if (!m_soundStopped)
        OmegaWave1.StopWave();
    event->accept();
}
