// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/applicationname.h"

#include <QGuiApplication>

namespace platform
{

void nameApplication(const QString& name)
{
    // Qt keeps one name per process, so a later call replaces it.
    QGuiApplication::setApplicationName(name);
}

} // namespace platform
