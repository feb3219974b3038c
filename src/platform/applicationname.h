// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform
{

// Names the running program for screen readers and the desktop (the name they read out, not
// the file name). Qt's display name follows it; a display name set apart would be appended to
// every window's title.
void nameApplication(const QString& name);

} // namespace platform
