// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtdrives.h"
#include "platform/qtprocesses.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace
{

// Starts real programs through QtProcesses and lists the machine's drives through QtDrives. The
// file name holds characters a shell would act on, so finding exactly that one file shows that the
// argument arrived whole.
TEST(QtProcessesTest, StartsTheProgramWithItsArgumentsAsTheyAreWithoutAShell)
{
    QTemporaryDir folder;
    const QString touch = QStandardPaths::findExecutable("touch");
    ASSERT_FALSE(touch.isEmpty());
    const QString name = folder.filePath("a file; rm -rf $HOME `x` >y");
    platform::QtProcesses processes;
    ASSERT_TRUE(processes.startDetached(touch, {name}));
    QElapsedTimer waited;
    waited.start();
    // A detached start returns without waiting for the program to finish, so the file is polled
    // for, up to ten seconds.
    while (!QFileInfo::exists(name) && waited.elapsed() < 10000)
        QThread::msleep(10);
    EXPECT_TRUE(QFileInfo::exists(name));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QFileInfo(name).fileName()});
}

TEST(QtProcessesTest, ReportsAProgramThatCannotStart)
{
    QTemporaryDir folder;
    platform::QtProcesses processes;
    EXPECT_FALSE(processes.startDetached(folder.filePath("no such program")));
    EXPECT_FALSE(processes.startDetached(folder.path())); // a folder
}

TEST(QtDrivesTest, ListsMountedFoldersWithTheRootFirst)
{
    QStringList drives = platform::QtDrives().drives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), "/");
    // removeDuplicates returns how many entries it took out; zero means that no folder was listed
    // twice.
    EXPECT_EQ(drives.removeDuplicates(), 0);
    for (const QString& drive : drives)
        EXPECT_TRUE(QFileInfo(drive).isDir()) << drive.toStdString();
}

} // namespace
