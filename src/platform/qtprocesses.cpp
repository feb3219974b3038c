// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtprocesses.h"

#include "platform/platformlog.h"

#include <QFileInfo>
#include <QProcess>

namespace platform
{

// The program runs in its own folder, as when started from the desktop.
bool QtProcesses::startDetached(const QString& program, const QStringList& arguments)
{
    if (QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath()))
        return true;
    qCInfo(lcPlatform) << "cannot start" << program << arguments;
    return false;
}

} // namespace platform
