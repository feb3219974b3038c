// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamecontext.h"
#include "game/screens.h"

#include <QPointer>

class HelpAbout;

// Opens the real screens of the program, each newly loaded.
class AppScreens : public Screens
{
public:
    AppScreens(platform::Services& services, sound::SoundService& sound, GameState& state);

    GameContext& context() { return m_context; }

    void showIntroForm() override;
    void showGameForm() override;
    void showStatsForm() override;
    void showOneStatForm() override;
    void showTimedGameForm() override;
    void showHelpAbout() override;
    void showEditForm() override;
    void showPrintCards(QWidget* parent, const QString& title, const QString& gamesetFolder,
                        const QList<records::Item>& items) override;

private:
    GameContext m_context;
    QPointer<HelpAbout> m_about;
};
