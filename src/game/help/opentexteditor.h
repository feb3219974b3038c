// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

struct GameContext;

namespace platform
{
struct Services;
}

// Opens `fileName` of the program folder ("qorvel.txt", "qorvel.ini") in the desktop's text
// editor without waiting for it; an existing file of that name in another case is the one
// opened. When no editor can be started the user is told so and where the file lies; the
// help text is then shown in the game's own window instead.
void OpenInTextEditor(platform::Services& services, const QString& fileName);
void OpenInTextEditor(GameContext& context, const QString& fileName);

// The help text in the language of `locale` ("qorvel_de.txt") where the program folder holds
// one, else the English "qorvel.txt".
QString HelpFileFor(const platform::Services& services, const QLocale& locale);

// Help > How to Play (F1): the help text in the language the screens speak, opened as above.
void OpenHelpText(GameContext& context);
