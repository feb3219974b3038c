// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platformlog.h"

// Messages go out as info: below the threshold, so nothing is shown until a rule turns them on.
Q_LOGGING_CATEGORY(lcPlatform, "twindle.platform", QtWarningMsg)
