// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The record of games' log, "twindle.learning": quiet unless turned on, e.g. with
// QT_LOGGING_RULES="twindle.*=true".
Q_DECLARE_LOGGING_CATEGORY(lcLearning)
