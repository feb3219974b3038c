// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results/resultsform.h"

#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "game/help/opentexteditor.h"
#include "platform/twips.h"
#include "widgets/accessibility.h"
#include "widgets/fitlabel.h"
#include "widgets/fixedscreen.h"
#include "widgets/focusring.h"
#include "widgets/menus.h"
#include "widgets/placement.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

namespace
{

// Builds the window that the results screens share and handles leaving it. The constructor makes
// the background first, since buttons and labels become its children, then the menus and the
// buttons. Derived screens add their labels with addLabel(), fix the spoken order with
// setReadingOrder() and call playWinSound() from load(). Both Exit controls call close() directly,
// while both Play Again controls go through playAgainClicked(), which opens the launcher first;
// either way closeEvent() runs last and stops the wave if it still has to. Positions and sizes are
// given in twips.
constexpr qreal ControlPointSize = 13.5;

} // namespace

ResultsForm::ResultsForm(GameContext& context, artwork::Picture background, QSize areaTwips,
                         int buttonTop, QWidget* parent)
    : QWidget(parent), m_context(context), OmegaWave1(context.sound)
{
    m_background = widgets::makeFixedScreen(this, game::texts::GameCaption, background, areaTwips);
    widgets::readAsDialog(this);
    widgets::centreOnFirstShow(this);

    buildMenus();
    buildButtons(buttonTop);
    widgets::pressOnEnter(this);
    widgets::showFocusRing(this);
    // The keyboard starts on Play Again; the button exists only once buildButtons() has run.
    cmdRestart->setFocus();
}

void ResultsForm::buildMenus()
{
    auto* bar = new QMenuBar(this);
    // The menu bar hangs on the window's layout, which must exist by now, so the constructor
    // prepares the window before it calls buildMenus().
    layout()->setMenuBar(bar);

    QMenu* file = widgets::addFileMenu(bar);
    mnuPlayAgain = widgets::addEntry(file, "mnuPlayAgain", game::texts::PlayAgainEntry);
    connect(mnuPlayAgain, &QAction::triggered, this, &ResultsForm::playAgainClicked);
    mnuExit = widgets::addExitEntry(file);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    QMenu* help = widgets::addHelpMenu(bar);
    mnuHowTo = widgets::addHowToPlayEntry(help);
    connect(mnuHowTo, &QAction::triggered, this,
            [this] { OpenHelpText(m_context); });
    mnuAbout = widgets::addAboutEntry(help);
    connect(mnuAbout, &QAction::triggered, this, [this] { m_context.screens.showHelpAbout(); });
}

void ResultsForm::buildButtons(int buttonTop)
{
    cmdRestart = addButton("cmdRestart", game::texts::PlayAgainCaption, 3360, buttonTop);
    connect(cmdRestart, &QPushButton::clicked, this, &ResultsForm::playAgainClicked);
    cmdExit = addButton("cmdExit", game::texts::ExitCaption, 5400, buttonTop);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

QPushButton* ResultsForm::addButton(const char* name, const QString& caption, int left, int top)
{
    auto* button = new QPushButton(caption, m_background);
    button->setObjectName(QLatin1String(name));
    // Both buttons share one size: Play Again runs from 3360 to 5175, which leaves 225 twips
    // before Exit at 5400.
    widgets::placeByTwips(button, left, top, 1815, 495);
    button->setFont(platform::screenFont(ControlPointSize));
    return button;
}

widgets::FitLabel* ResultsForm::addLabel(const char* name, const QString& caption, QRect placeTwips,
                                         Qt::Alignment alignment)
{
    // The background is the parent, so it owns the label and the place is relative to its corner,
    // not to the window with its menu bar.
    auto* label = new widgets::FitLabel(caption, m_background);
    label->setObjectName(QLatin1String(name));
    widgets::placeByTwips(label, placeTwips);
    label->setFont(platform::screenFont(ControlPointSize));
    label->setAlignment(alignment);
    return label;
}

void ResultsForm::setReadingOrder(const QList<QWidget*>& lines)
{
    // The buttons are appended here, so derived constructors pass only their labels. They can do
    // so because the base constructor has already created both buttons.
    widgets::setReadingOrder(m_background, lines + QList<QWidget*>{cmdRestart, cmdExit});
}

void ResultsForm::playWinSound()
{
    OmegaWave1.WaveFile = m_context.systemSound(sound::Sound::Win);
    OmegaWave1.PlayWave();
}

// The launcher is shown before this screen closes, so the program never runs out of screens.
// The win sound is cut first: stopping it on closing would cut the new launcher's clicks.
void ResultsForm::playAgainClicked()
{
    OmegaWave1.StopWave();
    // Tells closeEvent(), which close() triggers below, that the wave is already cut and must not
    // be stopped a second time.
    m_soundStopped = true;
    m_context.screens.showIntroForm();
    close();
}

void ResultsForm::closeEvent(QCloseEvent* event)
{
    if (!m_soundStopped)
        OmegaWave1.StopWave();
    event->accept();
}
