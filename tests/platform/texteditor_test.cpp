// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qttexteditor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace
{

// The desktop's opener stands in here for a program with a known outcome.
class QtTextEditorTest : public testing::Test
{
protected:
    // The callback adds to the fixture's counters and nothing here resets them, so a test that
    // opens more than once sets failures back to 0 itself. Each call also replaces the editor of
    // the call before.
    void open(const QString& opener, const QString& path)
    {
        m_editor = std::make_unique<platform::QtTextEditor>(opener);
        m_editor->openFile(path, [this](platform::EditorFailure failure) {
            ++failures;
            lastFailure = failure;
        });
    }

    // A shell script as the opener, made executable.
    QString script(const QByteArray& body)
    {
        // The name is the same each time, so a second script in one test overwrites the first.
        const QString path = folder.filePath(QStringLiteral("opener"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        // A newly written file has no execute permission. Without this bit the script could not be
        // started at all, and its exit code would never be seen.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    // Declared before m_editor and so destroyed after it: the script's folder outlives the editor
    // that runs it.
    QTemporaryDir folder;
    std::unique_ptr<platform::QtTextEditor> m_editor;
    int failures = 0;
    platform::EditorFailure lastFailure{};
};

// A name that begins with "-" is not taken for an option, and nothing in it reaches a shell.
TEST_F(QtTextEditorTest, HandsTheFileOverAsOneAbsolutePath)
{
    const QString name = QStringLiteral("-a file; rm -rf $HOME `x` >y");
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // touch creates whatever it is given, so the file that appears shows the argument just as the
    // opener received it. The name is relative to the folder made current above.
    open(QStandardPaths::findExecutable(QStringLiteral("touch")), name);
    QDir::setCurrent(current);

    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder.filePath(name)); }, 10000));
    // Events run a little longer, so that a late failure report would still be counted.
    QTest::qWait(50);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
}

TEST_F(QtTextEditorTest, AnOpenerThatGivesUpIsReportedLaterOnceWithItsReason)
{
    using platform::EditorFailure;
    // The second script kills its own shell, which then ends by a signal and has no exit code of
    // its own.
    const std::pair<QByteArray, EditorFailure> cases[] = {
        {"exit 3", EditorFailure::NoEditor},
        {"kill -9 $$", EditorFailure::NoEditor},
        {"exit 2", EditorFailure::FileMissing}, // xdg-open: the file does not exist
    };
    for (const auto& [body, reason] : cases) {
        SCOPED_TRACE(body.toStdString());
        failures = 0;
        open(script(body), folder.filePath(QStringLiteral("qorvel.txt")));
        // No events have run since the call, so a report counted here would have come from inside
        // openFile.
        EXPECT_EQ(failures, 0) << "the opener is not waited for";
        EXPECT_TRUE(QTest::qWaitFor([&] { return failures > 0; }, 10000));
        // A killed process can raise both an error and a finish in Qt; the extra wait would catch
        // a second report.
        QTest::qWait(50);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(lastFailure, reason);
    }
}

// What the opener prints ("x-terminal-emulator: not found") never reaches the game's terminal.
TEST_F(QtTextEditorTest, WhatTheOpenerPrintsStaysOffTheTerminal)
{
    const QString captured = folder.filePath(QStringLiteral("terminal"));
    const int file = ::open(QFile::encodeName(captured).constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(file, 0);
    // Text still buffered here would otherwise land in the captured file after the switch.
    std::fflush(stdout);
    std::fflush(stderr);
    // The descriptors themselves are redirected, because a child process inherits those and not
    // the C streams.
    const int savedOut = ::dup(1);
    const int savedErr = ::dup(2);
    ::dup2(file, 1);
    ::dup2(file, 2);

    open(script("echo 'opened by the opener'; echo 'x-terminal-emulator: not found' >&2; exit 3"),
         folder.filePath(QStringLiteral("qorvel.txt")));
    // Kept for later instead of asserted here: a failure message would go into the captured file.
    const bool ended = QTest::qWaitFor([&] { return failures > 0; }, 10000);

    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOut, 1);
    ::dup2(savedErr, 2);
    ::close(savedOut);
    ::close(savedErr);
    ::close(file);
    EXPECT_TRUE(ended);
    QFile terminal(captured);
    ASSERT_TRUE(terminal.open(QIODevice::ReadOnly));
    const QByteArray printed = terminal.readAll();
    EXPECT_FALSE(printed.contains("opened by the opener")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("x-terminal-emulator")) << printed.toStdString();
}

TEST_F(QtTextEditorTest, AMissingOpenerIsReportedAtOnce)
{
    open(folder.filePath(QStringLiteral("no such opener")), folder.filePath("qorvel.txt"));
    // No event loop has run, so the report came during the call itself.
    EXPECT_EQ(failures, 1);
}

// An opener may wait for the editor it started; the program's end neither hangs on it nor
// reports it.
TEST_F(QtTextEditorTest, AnOpenerStillRunningAtTheEndIsLetGo)
{
    // exec turns the shell into sleep, so the opener's own process is the one that lasts 30
    // seconds.
    open(script("exec sleep 30"), folder.filePath(QStringLiteral("qorvel.txt")));
    QTest::qWait(100);

    QElapsedTimer ending;
    ending.start();
    m_editor.reset();

    // Far below the 30 seconds of the sleep, so waiting for the opener would fail here.
    EXPECT_LT(ending.elapsed(), 5000);
    QTest::qWait(50);
    EXPECT_EQ(failures, 0);
}

} // namespace
