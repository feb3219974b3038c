#include "game/editor/directorybox.h"
#include "game/editor/drivebox.h"
#include "game/editor/filebox.h"
#include "game/editor/mediabrowser.h"
#include "game/gametexts.h"
#include "support/testservices.h"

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

class MediaLists : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"DOG.GIF", "cat.jpg", "Bird.bmp", "bark.wav", "MEOW.WAV",
                                 "notes.txt", "dog.jpeg", "owl.png", "dog.tif", "pictures/cow.gif"})
            services.writeFile(QString::fromLatin1("media/") + name, "x");
        QDir(services.path("media")).mkdir("folder.gif");
        mkfifo(QFile::encodeName(services.path("media/pipe.gif")).constData(), 0600);
    }

    support::TestServices services;
};

TEST_F(MediaLists, TheFileListShowsTheFilesOfItsPatternsIgnoringCase)
{
    FileBox files(services.files);
    files.setPath(services.path("media"));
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

    const QPoint cat = files.visualItemRect(files.item(1)).center();
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, cat);
    QTest::keyClick(&files, Qt::Key_Down);
    QTest::keyClick(&files, Qt::Key_Return);
    QTest::mouseDClick(files.viewport(), Qt::LeftButton, {}, cat);

    ASSERT_GE(clicked.size(), 2);
    EXPECT_EQ(clicked[0][0].toString(), "cat.jpg");
    EXPECT_EQ(clicked[1][0].toString(), "DOG.GIF");
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0][0].toString(), "DOG.GIF");
    EXPECT_EQ(chosen[1][0].toString(), "cat.jpg");
}

TEST_F(MediaLists, TheDirectoryListShowsTheWayDownAndTheSubFolders)
{
    DirectoryBox folders;
    QSignalSpy changed(&folders, &DirectoryBox::pathChanged);
    ASSERT_TRUE(folders.setPath(services.path("media")));
    const int depth = int(services.path("media").split('/', Qt::SkipEmptyParts).size());
    ASSERT_EQ(folders.count(), depth + 3); // the root, the way down, folder.gif and pictures
    EXPECT_EQ(folders.currentRow(), depth);
    EXPECT_EQ(folders.item(depth + 1)->text().trimmed(), "folder.gif");
    EXPECT_EQ(folders.item(depth + 2)->text().trimmed(), "pictures");

    emit folders.itemActivated(folders.item(depth + 2));
    EXPECT_EQ(folders.path(), services.path("media/pictures"));
    emit folders.itemActivated(folders.item(0));
    EXPECT_EQ(folders.path(), "/");
    EXPECT_FALSE(folders.setPath(services.path("media/cat.jpg")));
    EXPECT_FALSE(folders.setPath(services.path("nowhere")));
    EXPECT_EQ(folders.path(), "/");
    EXPECT_EQ(changed.size(), 3);
}

TEST_F(MediaLists, TheDirectoryListDrawsEveryFolderAtOneSize)
{
    DirectoryBox folders;
    folders.resize(113, 111);
    ASSERT_TRUE(folders.setPath(services.path("media")));
    folders.show();
    const int last = folders.count() - 1;
    EXPECT_EQ(folders.visualItemRect(folders.item(last)).height(),
              folders.visualItemRect(folders.item(0)).height())
        << "an open folder and a sub-folder take rows of one height";
}

TEST(DriveBox, TheDriveOfAPathIsTheDeepestRootHoldingIt)
{
    const QStringList roots{"/", "/media/stick", "/media/stick2"};
    EXPECT_EQ(driveOf(roots, "/media/stick/photos"), "/media/stick");
    EXPECT_EQ(driveOf(roots, "/media/stick2"), "/media/stick2");
    EXPECT_EQ(driveOf(roots, "/media/sticky/a"), "/");
    EXPECT_EQ(driveOf(roots, "/home"), "/");
}

TEST_F(MediaLists, DrivesAreReadAgainEachTimeTheListOpens)
{
    DriveBox drives(services.drives);
    drives.showDriveOf("/home");
    EXPECT_EQ(drives.count(), 1);
    services.drives.setDrives({"/", "/media/stick"});
    drives.show();
    drives.showPopup();
    drives.hidePopup();
    ASSERT_EQ(drives.count(), 2);
    EXPECT_EQ(drives.itemText(1), "/media/stick");
    EXPECT_EQ(drives.drive(), "/") << "opening the list keeps the drive shown";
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
    browser.Drive1->setCurrentIndex(2);
    emit browser.Drive1->activated(2);
    EXPECT_EQ(browser.folder(), services.path("media")) << "a drive that is not ready";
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
