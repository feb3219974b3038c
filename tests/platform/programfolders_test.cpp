// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"
#include "platform/programfolders.h"
#include "platform/qtfilesystem.h"
#include "records/categories.h"
#include "support/capturedlog.h"
#include "support/scriptedmessageboxes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// An installation for every player: programs in usr/lib, data in usr/share, and the players'
// data folders in home1 and home2.
class ProgramFoldersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test's body from running.
        ASSERT_TRUE(m_root.isValid());
        for (const char* name : {"twindle association version", "qorvel card install"})
            write(programs() + '/' + name, "program");
        write(shared() + "/qorvel.cfg", "\"gsize=0\"\r\n");
        // The index decides what counts as a gameset: colours and notes are listed, while disc has
        // a .twd file but no line here.
        write(shared() + "/qorvel.ini", "\"category=Colours.colours\"\r\n"
                                        "\"category=Musical Notes.notes\"\r\n");
        write(shared() + "/qorvel.txt", "help");
        write(shared() + "/_click1.wav", "click");
        write(shared() + "/colours/colours.twd", "colours");
        write(shared() + "/colours/red.bmp", "red");
        write(shared() + "/notes/notes.twd", "notes");
        write(shared() + "/disc/spanish.twd", "not a bundled gameset");
    }

    QString at(const QString& relative) const { return m_root.path() + '/' + relative; }
    QString programs() const { return at("usr/lib/twindle-zodovovavor"); }
    QString shared() const { return at("usr/share/twindle-zodovovavor"); }
    // SetUp makes no home folder, so a player's first prepare starts from nothing unless the test
    // has written there.
    QString home(int player) const { return at(QStringLiteral("home%1").arg(player)); }
    QString folder(int player) const { return home(player) + "/twindle-zodovovavor"; }

    // Makes the parent folders as needed and replaces the file's content. Opening follows a
    // symbolic link, so on a linked entry this would change the shared file; the tests use
    // platform::replaceFile for those.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The marker tells a file that cannot be opened from an empty one.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Compares where the link points, whether or not the target still exists.
    static bool isLinkTo(const QString& path, const QString& target)
    {
        const QFileInfo entry(path);
        return entry.isSymLink() && entry.symLinkTarget() == target;
    }
    // Every entry below `folder` with its bytes (a folder's as "<folder>").
    static QMap<QString, QByteArray> contents(const QString& folder)
    {
        QMap<QString, QByteArray> found;
        // Hidden lists names with a leading dot, and System lists links whose target is gone, so
        // leftovers of either kind show up in a comparison.
        QDirIterator entries(folder,
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            // Keys are relative and begin with a slash, as in "/colours/red.bmp". A linked file
            // gives its target's bytes, so links and copies look the same here and isLinkTo has to
            // tell them apart.
            found.insert(path.mid(folder.size()),
                         entries.fileInfo().isDir() ? QByteArray("<folder>") : read(path));
        }
        return found;
    }

    // Prepares the player's folder with the site folder `site()`; the gamesets offered.
    QStringList prepare(int player)
    {
        QStringList made;
        // The real functions for the index do the work, and the lambdas around them note which
        // gamesets were offered or withdrawn. They hold made by reference, so the keeper must not
        // outlive this call.
        const platform::CategoryKeeper categories{
            records::namedGamesets,
            [&](const QString& sourceIndex, const QString& playerIndex, const QStringList& new_) {
                made += new_;
                EXPECT_TRUE(records::offerCategories(sourceIndex, playerIndex, new_));
                return true;
            },
            [&](const QString& playerIndex, const QStringList& gone) {
                // Added up over all calls of prepare in a test, unlike the offered gamesets, which
                // are returned for each call.
                m_withdrawn += gone;
                EXPECT_TRUE(records::withdrawCategories(playerIndex, gone));
                return true;
            }};
        const platform::PreparedFolder prepared =
            platform::preparedProgramFolder(programs(), home(player), categories, site());
        EXPECT_EQ(prepared.programFolder, this->folder(player));
        EXPECT_EQ(prepared.failure, QString());
        return made;
    }
    // SetUp does not make this folder, so most tests also cover an installation without one.
    QString site() const { return at("usr/local/share/twindle-zodovovavor"); }

    QTemporaryDir m_root;
    platform::QtFileSystem m_files;
    QStringList m_withdrawn;
};

// Each case sets up the executable's folder anew and compares the three folders found. Data beside
// the executable wins even when shared data is installed, and then the shared and site folders
// stay empty.
TEST_F(ProgramFoldersTest, TheExecutablesFolderStaysTheProgramFolderUnlessInstalledForEveryone)
{
    struct Case {
        const char* name;
        QString executableFolder;
        const char* ownFile; // written into the executable's folder first, if any
        bool installedData;
        platform::ProgramFolders expected;
    };
    const QString build = at("build/game");
    const Case cases[] = {
        {"a staged or per-user folder", build, "qorvel.cfg", true, {build, {}, {}}},
        {"its settings file in capitals", build, "QORVEL.CFG", true, {build, {}, {}}},
        {"no data beside it and none installed", build, nullptr, false, {build, {}, {}}},
        {"installed for every player", programs(), nullptr, true, {folder(1), shared(), site()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case empties usr/lib as well and is still found to be installed for everyone,
        // so the answer does not depend on the programs being there.
        QDir(c.executableFolder).removeRecursively();
        QDir().mkpath(c.executableFolder);
        if (c.ownFile)
            write(c.executableFolder + '/' + c.ownFile, "\"gsize=0\"\r\n");
        // Moved aside for this case only, and moved back before the checks, because the next case
        // needs the shared data.
        if (!c.installedData)
            QFile::rename(shared(), shared() + ".away");
        const platform::ProgramFolders found =
            platform::locateProgramFolders(c.executableFolder, home(1), site());
        if (!c.installedData)
            QFile::rename(shared() + ".away", shared());
        EXPECT_EQ(found.programFolder, c.expected.programFolder);
        EXPECT_EQ(found.sharedFolder, c.expected.sharedFolder);
        EXPECT_EQ(found.siteFolder, c.expected.siteFolder);
    }
}

TEST_F(ProgramFoldersTest, AFirstStartCopiesTheSettingsAndLinksEverythingElse)
{
    // Taken before the first start and compared at the end, to show that the installation itself
    // is not written to.
    const auto before = contents(m_root.path() + "/usr");

    EXPECT_EQ(prepare(1), (QStringList{"colours", "notes"}));

    // These two must be real files with the shared content, since the player's own settings and
    // list are written to them.
    for (const char* name : {"qorvel.cfg", "qorvel.ini"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(QFileInfo(folder(1) + '/' + name).isSymLink());
        EXPECT_EQ(read(folder(1) + '/' + name), read(shared() + '/' + name));
    }
    for (const char* name :
         {"qorvel.txt", "_click1.wav", "colours/colours.twd", "colours/red.bmp", "notes/notes.twd"})
        EXPECT_TRUE(isLinkTo(folder(1) + '/' + name, shared() + '/' + name)) << name;
    for (const char* name : {"twindle association version", "qorvel card install"})
        EXPECT_TRUE(isLinkTo(folder(1) + '/' + name, programs() + '/' + name)) << name;
    // Not listed in the index, so it is neither offered nor linked.
    EXPECT_FALSE(QFileInfo::exists(folder(1) + "/disc"));
    EXPECT_EQ(contents(m_root.path() + "/usr"), before);
}

TEST_F(ProgramFoldersTest, TwoPlayersKeepTheirOwnSettingsAndGamesets)
{
    prepare(1);
    prepare(2);
    // Taken after both players are prepared, so a difference later can come only from what player
    // 1 does.
    const auto sharedBefore = contents(shared());

    // Player 1 plays, saves a bundled gameset in the editor, installs one and drops a file.
    ASSERT_TRUE(platform::replaceFile(folder(1) + "/qorvel.cfg", "\"gsize=2\"\r\n"));
    // The entry is a link into the shared folder. Replacing it must put a real file in the link's
    // place and not write through it.
    ASSERT_TRUE(platform::replaceFile(folder(1) + "/colours/colours.twd", "edited"));
    write(folder(1) + "/mine/mine.twd", "mine");
    // Deletes the link; the shared picture and player 2's link to it must remain.
    ASSERT_TRUE(m_files.deleteFile(folder(1) + "/colours/red.bmp"));

    EXPECT_EQ(contents(shared()), sharedBefore);
    EXPECT_EQ(read(folder(1) + "/colours/colours.twd"), "edited");
    EXPECT_FALSE(QFileInfo(folder(1) + "/colours/colours.twd").isSymLink());
    EXPECT_EQ(read(folder(2) + "/qorvel.cfg"), "\"gsize=0\"\r\n");
    EXPECT_EQ(read(folder(2) + "/colours/colours.twd"), "colours");
    EXPECT_TRUE(QFileInfo::exists(folder(2) + "/colours/red.bmp"));
    EXPECT_FALSE(QFileInfo::exists(folder(2) + "/mine"));

    // The next start leaves what player 1 wrote alone.
    EXPECT_EQ(prepare(1), QStringList());
    EXPECT_EQ(read(folder(1) + "/qorvel.cfg"), "\"gsize=2\"\r\n");
    EXPECT_EQ(read(folder(1) + "/colours/colours.twd"), "edited");
    EXPECT_EQ(read(folder(1) + "/mine/mine.twd"), "mine");
}

TEST_F(ProgramFoldersTest, AnUpgradeKeepsThePlayersFilesAndOffersTheNewGameset)
{
    prepare(1);
    // The player has removed the notes line and added a gameset of their own.
    const QByteArray ownIndex = "\"category=Colours.colours\"\r\n\"category=Mine.mine\"\r\n";
    ASSERT_TRUE(platform::replaceFile(folder(1) + "/qorvel.ini", ownIndex)); // notes taken out
    ASSERT_TRUE(platform::replaceFile(folder(1) + "/qorvel.cfg", "\"plyrs=3\"\r\n"));
    write(folder(1) + "/mine/mine.twd", "mine");
    write(folder(1) + "/colours/own.bmp", "own");

    // The new package: one more gameset, new defaults, a sound added and one gone, a new picture.
    write(shared() + "/flags/flags.twd", "flags");
    write(shared() + "/qorvel.ini", "\"category=Colours.colours\"\r\n"
                                    "\"category=Musical Notes.notes\"\r\n"
                                    "\"category=Flags of the World.flags\"\r\n");
    // The changed default must not reach a player who already has a settings file.
    write(shared() + "/qorvel.cfg", "\"gsize=1\"\r\n");
    write(shared() + "/_new.wav", "new");
    QFile::remove(shared() + "/_click1.wav");
    write(shared() + "/colours/blue.bmp", "blue");

    // Only flags is new. The notes gameset was offered at the first start, and having been taken
    // out it must not come back.
    EXPECT_EQ(prepare(1), QStringList{"flags"});

    EXPECT_EQ(read(folder(1) + "/qorvel.cfg"), "\"plyrs=3\"\r\n");
    // The new line goes after the player's own lines, which stay as they were.
    EXPECT_EQ(read(folder(1) + "/qorvel.ini"),
              ownIndex + "\"category=Flags of the World.flags\"\r\n");
    EXPECT_EQ(read(folder(1) + "/mine/mine.twd"), "mine");
    EXPECT_EQ(read(folder(1) + "/colours/own.bmp"), "own");
    EXPECT_TRUE(isLinkTo(folder(1) + "/flags/flags.twd", shared() + "/flags/flags.twd"));
    EXPECT_TRUE(isLinkTo(folder(1) + "/colours/blue.bmp", shared() + "/colours/blue.bmp"));
    EXPECT_TRUE(isLinkTo(folder(1) + "/_new.wav", shared() + "/_new.wav"));
    // Asks for a link and not for existence, because QFileInfo::exists follows links and would
    // also be false for a dead link left behind.
    EXPECT_FALSE(QFileInfo(folder(1) + "/_click1.wav").isSymLink());
}

// The player's entries are there before the first start. NOTES differs from the package's notes
// only in case, yet it must count as the same gameset: notes is not offered, and no links are put
// into the player's folder.
TEST_F(ProgramFoldersTest, EntriesThePlayerMadeAreNeverReplacedNorFilled)
{
    write(folder(1) + "/_click1.wav", "my click");
    write(folder(1) + "/NOTES/notes.twd", "my notes");
    write(folder(1) + "/qorvel.ini", "\"category=My Notes.NOTES\"\r\n");

    EXPECT_EQ(prepare(1), QStringList{"colours"});

    EXPECT_EQ(read(folder(1) + "/_click1.wav"), "my click");
    EXPECT_EQ(contents(folder(1) + "/NOTES"),
              (QMap<QString, QByteArray>{{"/notes.twd", "my notes"}}));
    // The player's index is kept and not replaced by the shared one; only the line for colours is
    // added.
    EXPECT_EQ(read(folder(1) + "/qorvel.ini"), "\"category=My Notes.NOTES\"\r\n"
                                               "\"category=Colours.colours\"\r\n");
}

// Gives the permission bits with setuid, setgid and sticky, or 0 when the entry cannot be read,
// which matches none of the modes expected below.
mode_t modeOf(const QString& path)
{
    // The word struct is needed, as the function of the same name hides the type.
    struct stat entry {
    };
    return ::stat(QFile::encodeName(path).constData(), &entry) == 0 ? entry.st_mode & 07777 : 0;
}

TEST_F(ProgramFoldersTest, ThePlayersFolderIsReadableByThePlayerAlone)
{
    // Neither the home nor the folder in it exists yet, so both are made here and both must be
    // closed to others.
    prepare(1);
    EXPECT_EQ(modeOf(home(1)), 0700u) << "a data folder made for the player";
    EXPECT_EQ(modeOf(folder(1)), 0700u);

    // A folder an older version made open to everyone is closed; the home above is left alone.
    QDir().mkpath(folder(2));
    // Set with chmod, because the mode mkpath gives depends on the umask.
    ASSERT_EQ(::chmod(QFile::encodeName(folder(2)).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(home(2)).constData(), 0755), 0);
    prepare(2);
    EXPECT_EQ(modeOf(folder(2)), 0700u);
    // This home was there before the start, so its mode is not touched.
    EXPECT_EQ(modeOf(home(2)), 0755u);
}

// A home where the folder cannot be made: the folder is named with the system's reason, shown
// and logged, and nothing is half made.
TEST_F(ProgramFoldersTest, AHomeThatCannotBeWrittenGivesTheReason)
{
    struct Case {
        const char* name;
        std::function<bool()> breakHome; // false when this system cannot make such a home
        // The errno whose text the player must be shown.
        int error;
    };
    const QByteArray mountPoint = QFile::encodeName(home(1));
    // Mounts a small file system over home 1. Without root the mount is not tried, and a refused
    // mount also gives false, so the case is skipped and not failed.
    const auto mountTmpfs = [&](unsigned long flags, const char* options) {
        return geteuid() == 0 &&
               ::mount("tmpfs", mountPoint.constData(), "tmpfs", flags, options) == 0;
    };
    const Case cases[] = {
        {"its name taken by a file", [&] { write(folder(1), "a file"); return true; }, ENOTDIR},
        {"a read-only home", [&] { return mountTmpfs(MS_RDONLY, "size=64k"); }, EROFS},
        {"a full home",
         [&] {
             if (!mountTmpfs(0, "size=8k"))
                 return false;
             // Fills the home until a write fails. The flush is needed because QFile buffers, and
             // a full disk shows only once the bytes reach the system. With 4096-byte pages, 8k
             // takes two such blocks.
             QFile filler(home(1) + "/filler");
             filler.open(QIODevice::WriteOnly);
             while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
             }
             return true;
         },
         ENOSPC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made again for each case, since the end of the loop removes it.
        QDir().mkpath(home(1));
        if (!c.breakHome()) {
            std::cout << "skipped: " << c.name << " needs root to mount a tmpfs\n";
            continue;
        }
        const platform::PreparedFolder prepared =
            platform::preparedProgramFolder(programs(), home(1), {}, site());
        EXPECT_EQ(prepared.programFolder, folder(1));
        // strerror answers in the locale's encoding, hence the conversion.
        EXPECT_EQ(prepared.failure, QString::fromLocal8Bit(std::strerror(c.error)));
        EXPECT_FALSE(QFileInfo::exists(folder(1) + "/qorvel.cfg"));

        // The log and the scripted answer must be in place before the report, which writes to one
        // and asks the other.
        support::CapturedLog log;
        support::ScriptedMessageBoxes boxes;
        boxes.expect(platform::MessageButton::Ok);
        platform::reportFolderNotMade(boxes, prepared, "Title");
        const QString text = QStringLiteral("Your game folder %1 cannot be made: %2.")
                                 .arg(folder(1), prepared.failure);
        // Fatal, because last() below needs a box that was shown.
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.last().text, text);
        EXPECT_EQ(boxes.last().icon, platform::MessageIcon::Error);
        EXPECT_EQ(boxes.last().title, "Title");
        // The log must hold the same sentence as the box, and exactly once.
        EXPECT_EQ(log.holding({text}).size(), 1);

        ::umount(mountPoint.constData());
        // Comes after the unmount, as a mount point cannot be removed. In the case with no mount
        // the unmount fails without effect.
        QDir(home(1)).removeRecursively();
    }
}

TEST(PathForPlayer, ShowsTheHomeFolderAsTilde)
{
    const QString home = QDir::homePath();
    EXPECT_EQ(platform::pathForPlayer(home + "/.local/share/twindle-zodovovavor"),
              "~/.local/share/twindle-zodovovavor");
    // The path starts with the same characters as the home but is a different folder, so the home
    // must match up to a slash: /home/x-other is not ~-other.
    EXPECT_EQ(platform::pathForPlayer(home + "-other/x"), home + "-other/x");
    EXPECT_EQ(platform::pathForPlayer("/srv/games/x"), "/srv/games/x");
}

// Both gamesets leave the package, but they end differently: notes holds only links and goes away
// whole, while colours holds a file of the player's.
TEST_F(ProgramFoldersTest, AGamesetNoLongerShippedLeavesUnlessThePlayerWroteIntoIt)
{
    prepare(1);
    write(folder(1) + "/colours/own.bmp", "own");

    // The next package ships neither gameset.
    QDir(shared() + "/colours").removeRecursively();
    QDir(shared() + "/notes").removeRecursively();
    // An emptied shared index must not empty the player's list; lines go only through a
    // withdrawal.
    write(shared() + "/qorvel.ini", "");

    EXPECT_EQ(prepare(1), QStringList());

    EXPECT_EQ(m_withdrawn, QStringList{"notes"});
    EXPECT_FALSE(QFileInfo::exists(folder(1) + "/notes"));
    // The links to the removed shared files are gone and the player's own picture is left.
    EXPECT_EQ(contents(folder(1) + "/colours"),
              (QMap<QString, QByteArray>{{"/own.bmp", "own"}}));
    // The colours line stays, as its folder does, and only notes has been taken out.
    EXPECT_EQ(read(folder(1) + "/qorvel.ini"), "\"category=Colours.colours\"\r\n");
}

TEST_F(ProgramFoldersTest, TheAdministratorsGamesetsComeToEveryPlayerWithTheirCategory)
{
    // Player 1 starts before the site folder exists, so its gamesets reach a folder that is
    // already set up.
    prepare(1);
    // A gameset with its category line, and one whose line comes later.
    write(site() + "/birds/birds.twd", "birds");
    write(site() + "/birds/owl.jpg", "owl");
    // Without a category line the gameset is not offered or linked, which the check on player 1's
    // fish folder shows.
    write(site() + "/fish/fish.twd", "fish");
    write(site() + "/qorvel.ini", "\"category=Birds of Europe.birds\"\r\n");

    EXPECT_EQ(prepare(1), QStringList{"birds"});
    // Player 2's first start offers everything at once, the package's gamesets before the site's.
    EXPECT_EQ(prepare(2), (QStringList{"colours", "notes", "birds"}));
    EXPECT_TRUE(isLinkTo(folder(1) + "/birds/owl.jpg", site() + "/birds/owl.jpg"));
    EXPECT_FALSE(QFileInfo::exists(folder(1) + "/fish"));

    write(site() + "/qorvel.ini", "\"category=Birds of Europe.birds\"\r\n"
                                  "\"category=Fish.fish\"\r\n");
    // With its line added, fish is offered now, and birds is not offered a second time.
    EXPECT_EQ(prepare(1), QStringList{"fish"});
    EXPECT_EQ(read(folder(1) + "/qorvel.ini"), read(shared() + "/qorvel.ini") +
                                                   "\"category=Birds of Europe.birds\"\r\n"
                                                   "\"category=Fish.fish\"\r\n");

    // Taken away again, it leaves every player's list.
    QDir(site() + "/birds").removeRecursively();
    // The site's index still names birds, so it is the missing folder that withdraws the gameset.
    // Player 1 is not prepared again, which is why the list of withdrawn gamesets holds it once.
    prepare(2);
    EXPECT_EQ(m_withdrawn, QStringList{"birds"});
    EXPECT_FALSE(QFileInfo::exists(folder(2) + "/birds"));
    EXPECT_FALSE(read(folder(2) + "/qorvel.ini").contains("birds"));
}

} // namespace
