// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qtfilesystem.h"
#include "platform/services.h"
#include "support/fakedisplay.h"
#include "support/fakedrives.h"
#include "support/fakeprogramend.h"
#include "support/faketexteditor.h"
#include "support/manualclock.h"
#include "support/recordedprocesses.h"
#include "support/scriptedmessageboxes.h"

#include <QTemporaryDir>

namespace support
{

// Every service a screen uses, faked, over an empty temporary program folder on the real
// file system. Make one per test.
class TestServices
{
public:
    TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    platform::Services& services() { return m_services; }
    operator platform::Services&() { return m_services; }

    const QString& programFolder() const { return m_services.programFolder; }
    QString path(const QString& name) const { return m_services.inProgramFolder(name); }
    // Writes a file of the program folder (folders on the way are made); returns its path.
    QString writeFile(const QString& name, const QByteArray& contents);
    QByteArray readFile(const QString& name) const;

    ManualClock clock;
    ManualTimerFactory timers{clock};
    ScriptedMessageBoxes messages;
    RecordedProcesses processes;
    FakeTextEditor textEditor;
    FakeDisplay display;
    FakeDrives drives;
    platform::QtFileSystem files;
    FakeProgramEnd programEnd;

private:
    QTemporaryDir m_folder;
    platform::Services m_services;
};

} // namespace support
