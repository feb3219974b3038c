// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/gameset.h"

#include <QList>
#include <QString>

struct MatchRecord;
class QWidget;

// Opens the screens of the main program, so that screens hand over to one another without
// knowing each other's classes. Each call creates a newly loaded screen and shows it.
class Screens
{
public:
    virtual ~Screens() = default;
    virtual void showIntroForm() = 0;
    virtual void showGameForm() = 0;
    // The results of the finished `game`.
    virtual void showStatsForm(const MatchRecord& game) = 0;
    virtual void showOneStatForm(const MatchRecord& game) = 0;
    virtual void showTimedGameForm(const MatchRecord& game) = 0;
    virtual void showHelpAbout() = 0; // one about screen: brought to the front when open
    virtual void showEditForm() = 0;
    virtual void showProgress() = 0; // one Progress window: brought to the front when open
    // Print Cards over `parent` for the pairs of `items`, a gameset titled `title` whose pictures
    // lie in `gamesetFolder`; it has closed when this returns.
    virtual void showPrintCards(QWidget* parent, const QString& title, const QString& gamesetFolder,
                                const QList<records::Item>& items) = 0;
};
