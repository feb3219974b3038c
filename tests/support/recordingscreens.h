// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/screens.h"
#include "game/session/matchrecord.h"

#include <QStringList>
#include <functional>

namespace support
{

// Records which screens were asked for ("showGameForm", ...), in order; opens none.
// An optional hook runs on each call, for tests that need the hand-over to do something.
class RecordingScreens : public Screens
{
public:
    void showIntroForm() override { record(QStringLiteral("showIntroForm")); }
    void showGameForm() override { record(QStringLiteral("showGameForm")); }
    void showStatsForm(const MatchRecord& game) override { results(game, "showStatsForm"); }
    void showOneStatForm(const MatchRecord& game) override { results(game, "showOneStatForm"); }
    void showTimedGameForm(const MatchRecord& game) override
    {
        results(game, "showTimedGameForm");
    }
    void showHelpAbout() override { record(QStringLiteral("showHelpAbout")); }
    void showEditForm() override { record(QStringLiteral("showEditForm")); }
    void showProgress() override { record(QStringLiteral("showProgress")); }
    void showPrintCards(QWidget*, const QString& title, const QString& gamesetFolder,
                        const QList<records::Item>& items) override
    {
        printed = {title, gamesetFolder, items};
        record(QStringLiteral("showPrintCards"));
    }

    // What the last Print Cards was asked to print.
    struct Printed {
        QString title;
        QString gamesetFolder;
        QList<records::Item> items;
    };
    Printed printed;
    // The game the last results screen was asked to show.
    MatchRecord shownGame;

    const QStringList& calls() const { return m_calls; }
    int count(const QString& call) const { return int(m_calls.count(call)); }
    void setHook(std::function<void(const QString&)> hook) { m_hook = std::move(hook); }

private:
    void results(const MatchRecord& game, const char* call)
    {
        shownGame = game;
        record(QLatin1String(call));
    }
    void record(const QString& call)
    {
        m_calls.append(call);
        if (m_hook)
            m_hook(call);
    }

    QStringList m_calls;
    std::function<void(const QString&)> m_hook;
};

} // namespace support
