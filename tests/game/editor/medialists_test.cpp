// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/filebox.h"
#include "game/editor/mediabrowser.h"
#include "game/gametexts.h"
#include "support/testservices.h"
#include "widgets/drivelist.h"
#include "widgets/folderlist.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace editor
{
namespace
{

// Tests the editor's file list and media browser against a folder of mixed files that SetUp lays
// down before each test. A test points a FileBox or a MediaBrowser at that folder, changes the
// pattern, the files, the drive or the picked row, and reads back names, texts and signals. The
// browser passes a folder change on from its folder and drive lists to its file list, so those
// tests need only touch one list and look at the others.
class MediaLists : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"DOG.GIF", "cat.jpg", "Bird.bmp", "bark.wav", "MEOW.WAV",
                                 "notes.txt", "dog.jpeg", "owl.png", "dog.tif", "pictures/cow.gif"})
            services.writeFile(QString::fromLatin1("media/") + name, "x");
        // A folder and a named pipe with picture endings match the picture pattern by name alone.
        // The expected lists hold neither, so the file list must check that an entry is a regular
        // file.
        QDir(services.path("media")).mkdir("folder.gif");
        mkfifo(QFile::encodeName(services.path("media/pipe.gif")).constData(), 0600);
    }

    support::TestServices services;
};

TEST_F(MediaLists, TheFileListShowsTheFilesOfItsPatternsIgnoringCase)
{
    FileBox files(services.files);
    files.setPath(services.path("media"));
    // The order ignores case as well: cat.jpg comes before DOG.GIF, where a sort by character code
    // would put the capitals first. The file dog.tif has no picture ending of the game, and
    // cow.gif lies one folder further down.
    const struct {
        const char* pattern;
        QStringList names;
    } cases[] = {
        {game::texts::PicturePattern, {"Bird.bmp", "cat.jpg", "DOG.GIF", "dog.jpeg", "owl.png"}},
        {game::texts::SoundPattern, {"bark.wav", "MEOW.WAV"}},
        {"*.txt", {"notes.txt"}},
    };
    for (const auto& c : cases) {
        files.setPattern(QString::fromLatin1(c.pattern));
        EXPECT_EQ(files.fileNames(), c.names) << c.pattern;
    }
}

// A file that comes or goes while the list is open is listed or left out, and the file picked
// stays picked.
TEST_F(MediaLists, TheFileListFollowsItsFolder)
{
    FileBox files(services.files);
    files.setPattern(QString::fromLatin1(game::texts::PicturePattern));
    files.setPath(services.path("media"));
    files.setCurrentRow(1); // cat.jpg
    services.writeFile(QStringLiteral("media/new.png"), "x");
    // News of the folder reaches the list through the event loop, so the test waits for the name
    // instead of looking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return files.fileNames().contains("new.png"); }));
    EXPECT_EQ(files.currentItem()->text(), "cat.jpg");
    QFile::remove(services.path("media/DOG.GIF"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !files.fileNames().contains("DOG.GIF"); }));
    EXPECT_EQ(files.currentItem()->text(), "cat.jpg");
}

TEST_F(MediaLists, AClickPreviewsAndADoubleClickOrEnterChooses)
{
    FileBox files(services.files);
    files.setPattern(QString::fromLatin1(game::texts::PicturePattern));
    files.setPath(services.path("media"));
    files.resize(150, 150);
    files.show();
    QSignalSpy clicked(&files, &FileBox::fileClicked);
    QSignalSpy chosen(&files, &FileBox::fileChosen);

    // Item rectangles are in viewport coordinates, so the mouse events go to the viewport while
    // the keys go to the list itself.
    const QPoint cat = files.visualItemRect(files.item(1)).center();
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, cat);
    QTest::keyClick(&files, Qt::Key_Down);
    QTest::keyClick(&files, Qt::Key_Return);
    QTest::mouseDClick(files.viewport(), Qt::LeftButton, {}, cat);

    // The click gives cat.jpg and the Down key gives DOG.GIF. The double click starts with a press
    // of its own and may report more, so only the first two are pinned down.
    ASSERT_GE(clicked.size(), 2);
    EXPECT_EQ(clicked[0][0].toString(), "cat.jpg");
    EXPECT_EQ(clicked[1][0].toString(), "DOG.GIF");
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0][0].toString(), "DOG.GIF");
    EXPECT_EQ(chosen[1][0].toString(), "cat.jpg");
}

TEST_F(MediaLists, TheBrowserFollowsItsListsAndIgnoresADriveThatIsNotReady)
{
    QWidget screen;
    MediaBrowser browser(services, &screen);
    EXPECT_FALSE(browser.isOpen());
    EXPECT_EQ(browser.folder(), QDir::currentPath());
    EXPECT_EQ(browser.cmdCancel->text(), "&Close ->");

    browser.Dir1->setPath(services.path("media"));
    EXPECT_EQ(browser.folder(), services.path("media"));
    EXPECT_EQ(browser.File1->fileNames(),
              QStringList({"Bird.bmp", "cat.jpg", "DOG.GIF", "dog.jpeg", "owl.png"}));
    browser.setPattern(QString::fromLatin1(game::texts::SoundPattern));
    EXPECT_EQ(browser.File1->fileNames(), QStringList({"bark.wav", "MEOW.WAV"}));

    services.drives.setDrives({"/", services.path("media/pictures"), "/no/such/drive"});
    browser.Drive1->showDriveOf(browser.folder());
    // Setting the index from code is no choice by the user, so the test sends activated itself.
    browser.Drive1->setCurrentIndex(2);
    emit browser.Drive1->activated(2);
    EXPECT_EQ(browser.folder(), services.path("media")) << "a drive that is not ready";
    // The refused drive does not stay picked: the list goes back to the drive that holds the
    // current folder.
    EXPECT_EQ(browser.Drive1->drive(), "/");
    browser.Drive1->setCurrentIndex(1);
    emit browser.Drive1->activated(1);
    EXPECT_EQ(browser.folder(), services.path("media/pictures"));
    EXPECT_EQ(browser.Drive1->drive(), services.path("media/pictures"));

    browser.ShowMediaLists();
    EXPECT_TRUE(browser.isOpen());
    browser.HideMediaLists();
    EXPECT_FALSE(browser.isOpen());
}

} // namespace
} // namespace editor
