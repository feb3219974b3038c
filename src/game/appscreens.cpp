// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/appscreens.h"

#include "game/board/gameform.h"
#include "game/editor/editform.h"
#include "game/gametexts.h"
#include "game/help/helpabout.h"
#include "game/launcher/introform.h"
#include "game/print/printcardsdialog.h"
#include "game/progress/progresswindow.h"
#include "game/results/onestatform.h"
#include "game/results/statsform.h"
#include "game/results/timedgameform.h"

AppScreens::AppScreens(platform::Services& services, sound::SoundService& sound, GameState& state)
    : m_context{services, sound, state, *this}
{
}

namespace
{

// Loads a new screen and shows it; a screen whose load ended the program is never shown.
template <typename Form, typename... Args> Form* showLoaded(GameContext& context, const Args&... args)
{
    auto* form = new Form(context, args...);
    if (!form->load()) {
        delete form;
        return nullptr;
    }
    form->show();
    return form;
}

} // namespace

void AppScreens::showIntroForm()
{
    m_launcher = showLoaded<IntroForm>(m_context);
    tellWaiting();
}

void AppScreens::tellOnLauncher(const QString& text)
{
    m_toTell.append(text);
    tellWaiting();
}

void AppScreens::tellWaiting()
{
    while (m_launcher && m_launcher->isVisible() && !m_toTell.isEmpty())
        m_context.services.messages.information(m_toTell.takeFirst(),
                                                game::texts::InformationTitle);
}

void AppScreens::showGameForm()
{
    showLoaded<GameForm>(m_context);
}

void AppScreens::showStatsForm(const MatchRecord& game)
{
    showLoaded<StatsForm>(m_context, game);
}

void AppScreens::showOneStatForm(const MatchRecord& game)
{
    showLoaded<OneStatForm>(m_context, game);
}

void AppScreens::showTimedGameForm(const MatchRecord& game)
{
    showLoaded<TimedGameForm>(m_context, game);
}

// One about screen for the whole program: About while it is open brings it to the front.
// It has no parent, so it outlives the screen that opened it.
void AppScreens::showHelpAbout()
{
    if (m_about) {
        m_about->showNormal();
        m_about->raise();
        m_about->activateWindow();
        return;
    }
    auto* about = new HelpAbout(m_context);
    if (!about->load()) {
        delete about;
        return;
    }
    m_about = about;
    about->show();
}

// Like the about screen: one window without a parent, closed and deleted by the teacher.
void AppScreens::showProgress()
{
    if (m_progress) {
        m_progress->showNormal();
        m_progress->raise();
        m_progress->activateWindow();
        return;
    }
    auto window =
        game::progress::ProgressWindow::forProgramFolder(m_context.services.programFolder);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_progress = window.release();
    m_progress->show();
}

void AppScreens::showEditForm()
{
    showLoaded<EditForm>(m_context);
}

void AppScreens::showPrintCards(QWidget* parent, const QString& title, const QString& gamesetFolder,
                                const QList<records::Item>& items)
{
    platform::Services& services = m_context.services;
    print::CardSet set = print::CardSet::fromItems(services.files, title, gamesetFolder, items);
    // The first of the program folder's own card backs, where it has any.
    for (const QString& name :
         services.files.findEntries(services.programFolder, QStringLiteral("blank*.*"))) {
        const QString ending = name.right(3).toUpper();
        if (ending == u"BMP" || ending == u"JPG" || ending == u"GIF") {
            set.backFile = services.inProgramFolder(name);
            break;
        }
    }
    print::PrintCardsDialog dialog(std::move(set), services.messages, parent);
    dialog.exec();
}
