// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The records library's log, "twindle.records": quiet unless turned on, e.g. with
// QT_LOGGING_RULES="twindle.*=true".
Q_DECLARE_LOGGING_CATEGORY(lcRecords)
