#include "platform/qtprocesses.h"

#include <QFileInfo>
#include <QProcess>

namespace platform
{

// The program runs in its own folder, as when started from the desktop.
bool QtProcesses::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
}

} // namespace platform
