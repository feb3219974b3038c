// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testservices.h"
#include "widgets/drivelist.h"
#include "widgets/folderlist.h"

#include <QDir>
#include <QSignalSpy>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace widgets
{
namespace
{

// A folder "media" with two sub-folders, files beside them, and a FIFO named like a folder.
class FolderListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"DOG.GIF", "notes.txt", "pictures/cow.gif"})
            services.writeFile(QString::fromLatin1("media/") + name, "x");
        // A folder named like a picture has to be listed with the folders, so judging an entry by
        // the ending of its name would fail the tests.
        QDir(services.path("media")).mkdir("folder.gif");
        // It exists but is neither a folder nor a regular file, which gives setPath a third kind
        // of path to refuse.
        mkfifo(QFile::encodeName(services.path("media/pipe")).constData(), 0600);
    }

    // Every entry's label, top to bottom, and the row of the current one.
    static QStringList labels(const FolderList& list)
    {
        QStringList result;
        // The iterator goes depth first, a parent before its children, which is the order on
        // screen with all entries open. It takes a pointer to a changeable tree, hence the cast,
        // though the walk changes nothing.
        for (QTreeWidgetItemIterator it(const_cast<FolderList*>(&list)); *it; ++it)
            result.append((*it)->text(0));
        return result;
    }
    // Counts in the same order as labels(), so the result is also an index into that list. It is
    // -1 when no entry is current.
    static int currentRow(const FolderList& list)
    {
        int row = 0;
        for (QTreeWidgetItemIterator it(const_cast<FolderList*>(&list)); *it; ++it, ++row) {
            if (*it == list.currentItem())
                return row;
        }
        return -1;
    }

    support::TestServices services;
};

TEST_F(FolderListTest, ShowsTheWayDownAndTheSubFolders)
{
    FolderList folders(services.files);
    // Made before the first setPath so that this move is counted too.
    QSignalSpy changed(&folders, &FolderList::pathChanged);
    ASSERT_TRUE(folders.setPath(services.path("media")));
    // The leading slash would give an empty first part, which is skipped: "/tmp/a/media" becomes
    // tmp, a, media, with a depth of 3.
    const QStringList way = services.path("media").split('/', Qt::SkipEmptyParts);
    const int depth = int(way.size());
    ASSERT_EQ(labels(folders), (QStringList{"/"} + way + QStringList{"folder.gif", "pictures"}));
    // Row 0 is "/", so the last folder of the way down is at row depth, 3 in a path of three
    // parts.
    EXPECT_EQ(currentRow(folders), depth);
    EXPECT_EQ(folders.subFolders(), (QStringList{"folder.gif", "pictures"}));

    // The signal is emitted directly, which stands for the user activating the entry without
    // needing a visible list or a mouse.
    emit folders.itemActivated(folders.entryFor(services.path("media/pictures")), 0);
    EXPECT_EQ(folders.path(), services.path("media/pictures"));
    emit folders.itemActivated(folders.entryFor("/"), 0);
    EXPECT_EQ(folders.path(), "/");
    // A file, a FIFO and a missing path are each refused, and the list stays at "/".
    EXPECT_FALSE(folders.setPath(services.path("media/DOG.GIF")));
    EXPECT_FALSE(folders.setPath(services.path("media/pipe")));
    EXPECT_FALSE(folders.setPath(services.path("nowhere")));
    EXPECT_TRUE(folders.setPath("/")); // the current one: no signal
    EXPECT_EQ(folders.path(), "/");
    // The three moves were to media, to pictures and to "/". The refused paths and the repeated
    // "/" add nothing.
    EXPECT_EQ(changed.size(), 3);
}

TEST_F(FolderListTest, DrawsEveryFolderAtOneSizeWithIconsMadeOnce)
{
    // With the two sub-folders of the fixture this makes 22, enough to show that the icon is not
    // made once per entry.
    for (int i = 0; i < 20; ++i)
        QDir(services.path("media")).mkdir(QString("sub%1").arg(i));
    FolderList folders(services.files);
    folders.resize(113, 111);
    ASSERT_TRUE(folders.setPath(services.path("media")));
    folders.show();
    QTreeWidgetItem* first = folders.entryFor("/");
    QTreeWidgetItem* inner = folders.entryFor(services.path("media/sub7"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(folders.visualItemRect(inner).height(), folders.visualItemRect(first).height())
        << "an open folder and a sub-folder take rows of one height";

    // One icon shared by every sub-folder, and one by every folder on the way down.
    QSet<qint64> closed;
    // Copies of one icon share its cache key, so the size of each set is the number of different
    // icons in use.
    QSet<qint64> open;
    for (const QString& name : folders.subFolders())
        closed.insert(folders.entryFor(services.path("media/") + name)->icon(0).cacheKey());
    QString walked;
    // The path grows by one part each time round, "/tmp" and then "/tmp/a", so each folder below
    // "/" is looked up by its full path.
    for (const QString& part : services.path("media").split('/', Qt::SkipEmptyParts))
        open.insert(folders.entryFor(walked += '/' + part)->icon(0).cacheKey());
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(open.size(), 1);
    // Sharing must not go so far that open folders and sub-folders look the same.
    EXPECT_FALSE(closed.contains(*open.begin()));
}

TEST_F(FolderListTest, AFolderGoneWhenActivatedIsRefusedAndLeavesTheList)
{
    FolderList folders(services.files);
    ASSERT_TRUE(folders.setPath(services.path("media")));
    QSignalSpy refused(&folders, &FolderList::pathRefused);
    QTreeWidgetItem* gone = folders.entryFor(services.path("media/folder.gif"));
    ASSERT_NE(gone, nullptr);
    // Removed after the list was filled, so the entry is still there to be activated although its
    // folder is not.
    QDir(services.path("media")).rmdir("folder.gif");

    emit folders.itemActivated(gone, 0);

    EXPECT_EQ(folders.path(), services.path("media"));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0][0].toString(), services.path("media/folder.gif"));
    // The entry is looked up by path again, since the old pointer may no longer be used once the
    // list has dropped it.
    EXPECT_EQ(folders.entryFor(services.path("media/folder.gif")), nullptr);
}

// The editor's gameset list: the folder above and the sub-folders; the owner decides.
TEST_F(FolderListTest, TheUpEntryLayoutAsksAndTheOwnerMoves)
{
    FolderList folders(services.files, nullptr, FolderList::Layout::UpEntry);
    // From here on activating an entry only reports the choice through pathChosen, and the path
    // changes when setPath is called.
    folders.setFollowsChoice(false);
    ASSERT_TRUE(folders.setPath(services.path("media")));
    // All entries are at the top level in this layout: row 0 leads up, row 1 is the folder itself
    // and the sub-folders start at row 2. That is why topLevelItem(3) below is "pictures".
    EXPECT_EQ(labels(folders), (QStringList{"[..]", "media", "folder.gif", "pictures"}));
    EXPECT_EQ(currentRow(folders), 1) << "the folder it is in";
    QSignalSpy chosen(&folders, &FolderList::pathChosen);

    emit folders.itemActivated(folders.topLevelItem(0), 0);
    emit folders.itemActivated(folders.topLevelItem(3), 0);

    EXPECT_EQ(folders.path(), services.path("media")) << "the owner has not moved it";
    ASSERT_EQ(chosen.size(), 2);
    // The up entry reports the real path of the folder above, not its label.
    EXPECT_EQ(chosen[0][0].toString(), services.programFolder());
    EXPECT_EQ(chosen[1][0].toString(), services.path("media/pictures"));
    // The test now plays the owner and makes the move. The new folder holds only a file, so no
    // sub-folders follow it.
    ASSERT_TRUE(folders.setPath(chosen[1][0].toString()));
    EXPECT_EQ(labels(folders), (QStringList{"[..]", "pictures"}));
}

TEST(DriveList, TheDriveOfAPathIsTheDeepestRootHoldingIt)
{
    // The second root is the start of the third as text, so comparing plain prefixes would give
    // wrong drives.
    const QStringList roots{"/", "/media/stick", "/media/stick2"};
    EXPECT_EQ(driveOf(roots, "/media/stick/photos"), "/media/stick");
    EXPECT_EQ(driveOf(roots, "/media/stick2"), "/media/stick2");
    // "/media/sticky" begins with the letters of "/media/stick" but is not inside it, so only "/"
    // is left to hold it.
    EXPECT_EQ(driveOf(roots, "/media/sticky/a"), "/");
    EXPECT_EQ(driveOf(roots, "/home"), "/");
}

TEST_F(FolderListTest, DrivesAreReadAgainEachTimeTheListOpens)
{
    DriveList drives(services.drives);
    drives.showDriveOf("/home");
    EXPECT_EQ(drives.count(), 1);
    // Changed after the list was made, so the new drive can only appear if opening the list reads
    // the drives again.
    services.drives.setDrives({"/", "/media/stick"});
    drives.show();
    drives.showPopup();
    drives.hidePopup();
    ASSERT_EQ(drives.count(), 2);
    EXPECT_EQ(drives.itemText(1), "/media/stick");
    EXPECT_EQ(drives.drive(), "/") << "opening the list keeps the drive shown";

    QSignalSpy chosen(&drives, &DriveList::driveChosen);
    // Setting the index in code does not emit activated, which Qt keeps for a choice by the user.
    // The test therefore emits it itself on the next line.
    drives.setCurrentIndex(1);
    emit drives.activated(1);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toString(), "/media/stick");
    EXPECT_EQ(drives.toolTip(), "/media/stick");

    // The drive that is shown at this moment is the one taken away.
    services.drives.setDrives({"/"});
    drives.showPopup();
    drives.hidePopup();
    EXPECT_EQ(drives.count(), 1) << "a drive taken out leaves the list";
}

} // namespace
} // namespace widgets
