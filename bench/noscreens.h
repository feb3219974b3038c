// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/screens.h"

// A screen hand-over that opens nothing, so a benchmark measures one screen alone.
class NoScreens : public Screens
{
public:
    void showIntroForm() override {}
    void showGameForm() override {}
    void showStatsForm(const MatchRecord&) override {}
    void showOneStatForm(const MatchRecord&) override {}
    void showTimedGameForm(const MatchRecord&) override {}
    void showHelpAbout() override {}
    void showEditForm() override {}
    void showProgress() override {}
    void showPrintCards(QWidget*, const QString&, const QString&,
                        const QList<records::Item>&) override
    {
    }
};
