// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qtclock.h"
#include "platform/qtdisplay.h"
#include "platform/qtdrives.h"
#include "platform/qtfilesystem.h"
#include "platform/qtmessageboxes.h"
#include "platform/qtprocesses.h"
#include "platform/qtprogramend.h"
#include "platform/qttexteditor.h"
#include "platform/qttimerfactory.h"
#include "platform/services.h"

namespace platform
{

// The folder of the running executable, without a trailing "/".
QString programFolder();

// The real services of one program, made once in its main() after the QApplication.
// `defaultTitle` is the title of a message box that names none.
class QtServices
{
public:
    explicit QtServices(const QString& defaultTitle = QStringLiteral("Twindle Zodovovavor Version"),
                        const QString& programFolder = platform::programFolder());
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    Services& services() { return m_services; }

private:
    QtClock m_clock;
    QtTimerFactory m_timers;
    QtMessageBoxes m_messages;
    QtProcesses m_processes;
    QtTextEditor m_textEditor;
    QtDisplay m_display;
    QtDrives m_drives;
    QtFileSystem m_files;
    QtProgramEnd m_programEnd;
    Services m_services;
};

} // namespace platform
