// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace platform
{

// The Card Installer starts the game with the gameset it installed last, so that the launcher
// selects that category: one argument, "--category=" and the gameset's directory name. The
// name is only compared with the categories listed, never followed as a path.
QStringList categoryArguments(const QString& gamesetDir);
// The directory name handed over, or empty when there is none.
QString categoryFromArguments(const QStringList& arguments);

} // namespace platform
