// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learninglog.h"

// Messages go out as info: below the threshold, so nothing is shown until a rule turns them on.
Q_LOGGING_CATEGORY(lcLearning, "twindle.learning", QtWarningMsg)
