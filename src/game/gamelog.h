// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The game core's log, "twindle.game": quiet unless turned on, e.g.
// QT_LOGGING_RULES="twindle.*=true". Defined here: the core is headers only.
inline const QLoggingCategory& lcGame()
{
    // Messages go out as info: below the threshold, so nothing is shown until a rule turns them on.
    static const QLoggingCategory category("twindle.game", QtWarningMsg);
    return category;
}
