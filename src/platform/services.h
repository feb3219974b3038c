// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/filesystem.h"
#include "platform/messageboxes.h"
#include "platform/processes.h"
#include "platform/programend.h"
#include "platform/timer.h"

#include <QString>

namespace platform
{

// Everything a screen needs of the outside world. Real ones are made once in each main.cpp;
// tests make fakes (tests/support).
struct Services {
    QString programFolder; // the running executable's folder, no trailing "/"
    Clock& clock;
    TimerFactory& timers;
    MessageBoxes& messages;
    Processes& processes;
    TextEditor& textEditor;
    Display& display;
    Drives& drives;
    FileSystem& files;
    ProgramEnd& programEnd;

    QString inProgramFolder(const QString& name) const { return programFolder + '/' + name; }
};

} // namespace platform
