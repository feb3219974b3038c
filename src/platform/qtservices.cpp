// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtservices.h"

#include <QCoreApplication>

namespace platform
{

// Finds the executable's folder, which needs the application object to exist already, and gathers
// the Qt services into one Services whose references point at members of the same QtServices.
QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QtServices::QtServices(const QString& defaultTitle, const QString& programFolder)
    : m_messages(defaultTitle), m_services{programFolder, m_clock,      m_timers,  m_messages,
                                           m_processes,   m_textEditor, m_display, m_drives,
                                           m_files,       m_programEnd}
{
}

} // namespace platform
