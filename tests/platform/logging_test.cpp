// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"
#include "platform/platformlog.h"
#include "support/capturedlog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Checks when the platform log category is enabled and what it records when file access is
// refused. A CapturedLog switches the category on and collects messages, so each case makes a new
// one before the call it examines and counts only that call's messages.
TEST(PlatformLog, IsQuietUntilARuleTurnsItOn)
{
    EXPECT_FALSE(lcPlatform().isInfoEnabled());
    EXPECT_FALSE(lcPlatform().isDebugEnabled());
    const support::CapturedLog log;
    EXPECT_TRUE(lcPlatform().isInfoEnabled());
}

TEST(PlatformLog, EveryFileRefusedIsLoggedOnceWithWhy)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.twd");
    // Opening a FIFO for reading normally waits for a writer, and none exists here, so the refusal
    // must come without such a wait.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("folder.bmp");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString large = dir.filePath("large.jpg");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over the limit of 100 passed to readRegularFile below.
    file.write(QByteArray(101, 'x'));
    file.close();

    const std::pair<QString, QString> cases[] = {
        {fifo, "a FIFO"},
        {folder, "a folder"},
        {large, "larger than 100 bytes"},
    };
    for (const auto& [path, why] : cases) {
        const support::CapturedLog log;
        EXPECT_FALSE(platform::readRegularFile(path, 100));
        EXPECT_EQ(log.messages().size(), 1) << log.messages().join('\n').toStdString();
        // Category, path and reason must all stand in the same message, and the count above rules
        // out a second one.
        EXPECT_EQ(log.holding({"twindle.platform", path, why}).size(), 1) << why.toStdString();
    }

    const support::CapturedLog log;
    EXPECT_FALSE(platform::readRegularFile(dir.filePath("missing.wav"), 100));
    // The parent folder does not exist, so the write fails with the system's own error text, which
    // the log has to carry.
    EXPECT_FALSE(platform::replaceFile(dir.filePath("no folder/qorvel.ini"), "x"));
    EXPECT_EQ(log.holding({"missing.wav"}).size(), 0); // a missing file is no refusal
    EXPECT_EQ(log.holding({"qorvel.ini", "No such file or directory"}).size(), 1);
}
