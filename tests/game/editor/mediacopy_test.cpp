// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/mediacopy.h"
#include "support/testservices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace editor
{
namespace
{

// Files are copied from the temporary folder outside into the folder "animals" of the test
// services. The fixture does not make that folder, so each test decides whether it is a real
// folder, a link or absent.
class MediaCopy : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(outside.isValid()); }

    // Uses EXPECT because gtest's ASSERT macros work only in functions returning void. The file is
    // closed when the function returns, so its bytes are on the disk before a copy starts.
    QString source(const QString& name, const QByteArray& bytes)
    {
        QFile file(outside.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    MediaCopyResult copy(const QString& name)
    {
        return copyMediaFile(services.files, outside.path(), name, services.path("animals"));
    }

    support::TestServices services;
    QTemporaryDir outside;
};

TEST_F(MediaCopy, CopiesIntoTheGamesetFolderUnderTheSameName)
{
    services.writeFile("animals/animals.twd", "\"title:Animals\"\r\n");
    source("Dog.gif", "GIF89a dog");
    EXPECT_EQ(copy("Dog.gif"), MediaCopyResult::Copied);
    EXPECT_EQ(services.readFile("animals/Dog.gif"), "GIF89a dog");
}

// The names differ only in case, so they count as one file. The new bytes go under the spelling
// already there, and the folder must not end up with both dog.gif and DOG.GIF.
TEST_F(MediaCopy, AFileOfThatNameIsReplacedWholeEvenWhenSpeltOtherwise)
{
    services.writeFile("animals/DOG.GIF", "old dog");
    source("dog.gif", "new dog");
    EXPECT_EQ(copy("dog.gif"), MediaCopyResult::Copied);
    EXPECT_EQ(services.readFile("animals/DOG.GIF"), "new dog");
    EXPECT_EQ(services.files.findEntries(services.path("animals"), "*").size(), 1);
}

TEST_F(MediaCopy, AFileOfTheGamesetFolderIsNeverCopiedOntoItself)
{
    services.writeFile("animals/dog.gif", "the dog");
    // Three ways to write the same folder, together with a file name in other letters. Comparing
    // paths as plain strings would miss these, and a copy onto itself could empty the file it is
    // reading.
    for (const QString& folder : {services.path("animals"), services.path("ANIMALS"),
                                  services.path("animals/../animals")}) {
        EXPECT_EQ(copyMediaFile(services.files, folder, "DOG.gif", services.path("animals")),
                  MediaCopyResult::AlreadyThere)
            << folder.toStdString();
        EXPECT_EQ(services.readFile("animals/dog.gif"), "the dog");
    }
}

TEST_F(MediaCopy, WhatIsNoReadableFileIsRefusedAndTouchesNothing)
{
    // Shares its name with the first source below, so a copy that cleared the target before
    // checking the source would lose the old bytes.
    services.writeFile("animals/bark.wav", "old bark");
    ASSERT_EQ(mkfifo(QFile::encodeName(outside.filePath("bark.wav")).constData(), 0600), 0);
    // The target gone.wav was not created, so this link leads nowhere.
    ASSERT_TRUE(QFile::link(outside.filePath("gone.wav"), outside.filePath("link.wav")));
    ASSERT_TRUE(QDir(outside.path()).mkdir("folder.wav"));
    // In turn a pipe, a dangling link, a folder, a missing file and a name that leads out of the
    // source folder.
    for (const char* name : {"bark.wav", "link.wav", "folder.wav", "missing.wav", "../x.wav"}) {
        EXPECT_EQ(copy(name), MediaCopyResult::Unreadable) << name;
        EXPECT_EQ(services.readFile("animals/bark.wav"), "old bark") << name;
    }
}

TEST_F(MediaCopy, NothingIsWrittenThroughAGamesetFolderThatIsALink)
{
    source("dog.gif", "dog");
    QTemporaryDir elsewhere;
    // QFile::link takes the target first: "animals" becomes a link to the folder elsewhere, and a
    // file written into it would land there.
    ASSERT_TRUE(QFile::link(elsewhere.path(), services.path("animals")));
    EXPECT_EQ(copy("dog.gif"), MediaCopyResult::LinkedFolder);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

// The folder is not created on the way; a copy without a gameset folder fails and leaves nothing
// behind.
TEST_F(MediaCopy, AMissingGamesetFolderFails)
{
    source("dog.gif", "dog");
    EXPECT_EQ(copy("dog.gif"), MediaCopyResult::Failed);
    EXPECT_FALSE(services.files.exists(services.path("animals")));
}

} // namespace
} // namespace editor
