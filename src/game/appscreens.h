// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamecontext.h"
#include "game/screens.h"

#include <QPointer>
#include <QStringList>

class HelpAbout;
class QWidget;

// Opens the real screens of the program, each newly loaded.
class AppScreens : public Screens
{
public:
    AppScreens(platform::Services& services, sound::SoundService& sound, GameState& state);

    GameContext& context() { return m_context; }

    void showIntroForm() override;
    void showGameForm() override;
    void showStatsForm(const MatchRecord& game) override;
    void showOneStatForm(const MatchRecord& game) override;
    void showTimedGameForm(const MatchRecord& game) override;
    void showHelpAbout() override;
    void showEditForm() override;
    void showProgress() override;
    void showPrintCards(QWidget* parent, const QString& title, const QString& gamesetFolder,
                        const QList<records::Item>& items) override;

    // Tells the player `text` on the launcher: at once when it is open, else when the next one
    // opens.
    void tellOnLauncher(const QString& text);

private:
    void tellWaiting();

    GameContext m_context;
    QPointer<HelpAbout> m_about;
    QPointer<QWidget> m_progress;
    QPointer<QWidget> m_launcher;
    QStringList m_toTell;
};
