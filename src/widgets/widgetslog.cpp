// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/widgetslog.h"

// Messages go out as info: below the threshold, so nothing is shown until a rule turns them on.
Q_LOGGING_CATEGORY(lcWidgets, "twindle.widgets", QtWarningMsg)
