// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtfilesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

using platform::EntryKinds;

// Runs platform::QtFileSystem against a real temporary folder that the fixture builds afresh for
// each test. SetUp lays out files in mixed case, hidden entries and one sub-folder; the tests then
// search, resolve, copy, delete and describe entries through m_fs and check the outcome on disk.
// The helpers write and read use QFile directly, so setup and checks do not lean on the class
// under test. The disk must tell upper from lower case, because some tests need two names that
// differ in case alone.
class FileSystemTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // beta.twd.bak is there to show that "*.twd" has to match up to the end of the name, and
        // README to show how patterns treat a name without a dot.
        for (const char* name :
             {"Alpha.TWD", "beta.twd", "beta.twd.bak", ".hidden.twd", "notes.txt", "README"})
            write(name, "x");
        QDir(root()).mkdir("Sub");
        QDir(root()).mkdir(".git");
        // Sub has to exist by now, because QFile does not create missing parent folders.
        write("Sub/Inner.txt", "inner");
    }

    QString root() const { return m_dir.path(); }
    QString at(const QString& name) const { return root() + '/' + name; }
    // Replaces an existing file's bytes, as WriteOnly truncates. A failed ASSERT leaves only this
    // helper, so the calling test goes on with the failure recorded.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        // The marker for a file that cannot be opened keeps a missing file apart from an empty
        // one, which reads as no bytes.
        QFile file(at(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList sortedFind(const QString& pattern, EntryKinds kinds) const
    {
        // findEntries promises no name order, so the result is sorted before comparing. The sort
        // goes by character code, which puts capitals first: README comes before beta.twd in the
        // expected lists.
        QStringList names = m_fs.findEntries(root(), pattern, kinds);
        names.sort();
        return names;
    }

    QTemporaryDir m_dir;
    platform::QtFileSystem m_fs;
};

TEST_F(FileSystemTest, SearchMatchesPatternsIgnoringCaseAndNeverYieldsHiddenEntries)
{
    struct Case {
        const char* pattern;
        EntryKinds kinds;
        QStringList expected;
    };
    // Several rows differ from shell patterns. "*.*" and "r*.*" also find README, which has no
    // dot, while "a?pha.twd" finds nothing, so the question mark does not stand for one character.
    // "." and ".." turn up for "*" with folders asked for, but not for "s*".
    const Case cases[] = {
        {"*.twd", EntryKinds::FilesOnly, {"Alpha.TWD", "beta.twd"}},
        {"*.TWD", EntryKinds::FilesOnly, {"Alpha.TWD", "beta.twd"}},
        {"B*", EntryKinds::FilesOnly, {"beta.twd", "beta.twd.bak"}},
        {"*",
         EntryKinds::FilesOnly,
         {"Alpha.TWD", "README", "beta.twd", "beta.twd.bak", "notes.txt"}},
        {"*.*",
         EntryKinds::FilesOnly,
         {"Alpha.TWD", "README", "beta.twd", "beta.twd.bak", "notes.txt"}},
        {"*",
         EntryKinds::FilesAndFolders,
         {".", "..", "Alpha.TWD", "README", "Sub", "beta.twd", "beta.twd.bak", "notes.txt"}},
        {"s*", EntryKinds::FilesAndFolders, {"Sub"}},
        {"s*", EntryKinds::FilesOnly, {}},
        {"notes.txt", EntryKinds::FilesOnly, {"notes.txt"}},
        {"r*.*", EntryKinds::FilesOnly, {"README"}},
        {"n*.*", EntryKinds::FilesOnly, {"notes.txt"}},
        {"a?pha.twd", EntryKinds::FilesOnly, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sortedFind(c.pattern, c.kinds), c.expected)
            << c.pattern << (c.kinds == EntryKinds::FilesAndFolders ? " with folders" : "");
}

TEST_F(FileSystemTest, SearchKeepsTheFileSystemOrderAndFindsFoldersNamedInAnyCase)
{
    QStringList listed;
    // The reference listing comes from QDir itself, unsorted and with a name filter that ignores
    // case by default. Sorting either side here would hide a change of order.
    QDir raw(root());
    raw.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    raw.setSorting(QDir::Unsorted);
    listed = raw.entryList({"*.twd"});
    EXPECT_EQ(m_fs.findEntries(root(), "*.twd"), listed);

    // Only the spelling "Sub" exists on disk, so the folder argument is itself resolved ignoring
    // case. A folder that does not exist gives an empty list.
    EXPECT_EQ(m_fs.findEntries(at("SUB"), "*"), QStringList{"Inner.txt"});
    EXPECT_TRUE(m_fs.findEntries(at("nowhere"), "*").isEmpty());
}

TEST_F(FileSystemTest, PathsResolveIgnoringCaseWithTheExactSpellingFirst)
{
    // With both spellings present, a lookup that only ignored case could return either one; the
    // two checks further down require each exact spelling to win.
    write("Same.txt", "upper");
    write("same.txt", "lower");
    EXPECT_EQ(m_fs.resolvedPath(at("alpha.twd")), at("Alpha.TWD"));
    // Case is ignored in each part of the path: "sub" becomes Sub and "INNER.TXT" becomes
    // Inner.txt.
    EXPECT_EQ(m_fs.resolvedPath(at("sub/INNER.TXT")), at("Sub/Inner.txt"));
    EXPECT_EQ(m_fs.resolvedPath(at("same.txt")), at("same.txt"));
    EXPECT_EQ(m_fs.resolvedPath(at("Same.txt")), at("Same.txt"));
    EXPECT_EQ(m_fs.resolvedPath(at("missing.txt")), QString());

    EXPECT_TRUE(m_fs.exists(at("ALPHA.twd")));
    EXPECT_TRUE(m_fs.exists(at("sub")));
    EXPECT_FALSE(m_fs.exists(at("Sub/missing")));
    // An empty path is no entry, rather than the current folder.
    EXPECT_FALSE(m_fs.exists(QString()));
}

// Names inside a folder: gameset media, "dir/dir.twd", the program folder's own files. What
// is found is the same whether a missing name is then refused or written to.
TEST_F(FileSystemTest, NamesInsideAFolderResolveThroughTheSameRule)
{
    write("Dog.GIF", "");
    // Both spellings of bark exist so that the exact match can be told from a match that ignores
    // case.
    write("bark.wav", "");
    write("BARK.WAV", "");
    // The last four rows name something that a plain path lookup would reach, yet nothing may be
    // found: "..", ".", a doubled slash and a leading slash are not accepted in a relative name.
    // "../Dog.GIF" from Sub is refused although Dog.GIF exists one level up.
    const struct {
        const char* folder;
        const char* relative;
        const char* found; // empty: nothing found
    } cases[] = {
        {"", "dog.gif", "Dog.GIF"},
        {"", "BARK.WAV", "BARK.WAV"},
        {"", "bark.wav", "bark.wav"},
        {"", "sub", "Sub"},
        {"", "SUB/inner.TXT", "Sub/Inner.txt"},
        {"", "cat.gif", ""},
        {"Sub", "../Dog.GIF", ""},
        {"", ".", ""},
        {"", "sub//Inner.txt", ""},
        {"", "/Dog.GIF", ""},
    };
    for (const auto& c : cases) {
        const QString folder = QString(c.folder).isEmpty() ? root() : at(c.folder);
        const QString relative = QString::fromUtf8(c.relative);
        const QString found = QString(c.found).isEmpty() ? QString() : at(c.found);
        EXPECT_EQ(m_fs.resolvedIn(folder, relative), found) << c.relative;
        // Where resolvedIn finds nothing, pathIn still gives a usable path with the name as asked:
        // "cat.gif" becomes the root path plus "/cat.gif", while "dog.gif" becomes the existing
        // Dog.GIF.
        EXPECT_EQ(m_fs.pathIn(folder, relative), found.isEmpty() ? folder + '/' + relative : found)
            << c.relative;
    }
}

TEST_F(FileSystemTest, CreateFolderFailsWhenTheNameIsTaken)
{
    EXPECT_TRUE(m_fs.createFolder(at("New")));
    EXPECT_TRUE(QFileInfo(at("New")).isDir());
    // "New" was made just above, and a name differing only in case counts as taken, as does the
    // name of a file. Missing parents are not created either.
    EXPECT_FALSE(m_fs.createFolder(at("new")));
    EXPECT_FALSE(m_fs.createFolder(at("notes.txt")));
    EXPECT_FALSE(m_fs.createFolder(at("no/such/parent")));
}

TEST_F(FileSystemTest, DeleteFileRemovesOnlyWritableFiles)
{
    EXPECT_TRUE(m_fs.deleteFile(at("NOTES.TXT")));
    EXPECT_FALSE(QFile::exists(at("notes.txt")));
    EXPECT_FALSE(m_fs.deleteFile(at("notes.txt")));
    // Folders are refused; deleteFile is for files alone.
    EXPECT_FALSE(m_fs.deleteFile(at("Sub")));

    // On Unix, removing a file needs write permission on its folder, not on the file, so the
    // system call alone would not refuse this read-only file.
    QFile::setPermissions(at("README"), QFile::ReadOwner);
    EXPECT_FALSE(m_fs.deleteFile(at("README")));
    EXPECT_TRUE(QFile::exists(at("README")));
}

TEST_F(FileSystemTest, CopyFileMakesOrReplacesTheTargetWhole)
{
    EXPECT_TRUE(m_fs.copyFile(at("sub/inner.txt"), at("copy.txt")));
    EXPECT_EQ(read("copy.txt"), "inner");

    write("Target.txt", "old contents");
    // The target name is resolved ignoring case too: the bytes go into the existing Target.txt,
    // and no second file named target.txt may appear beside it.
    EXPECT_TRUE(m_fs.copyFile(at("Sub/Inner.txt"), at("target.txt")));
    EXPECT_EQ(read("Target.txt"), "inner");
    EXPECT_FALSE(QFile::exists(at("target.txt")));

    EXPECT_FALSE(m_fs.copyFile(at("missing"), at("copy2.txt")));
    EXPECT_FALSE(m_fs.copyFile(at("Sub"), at("copy3")));
    EXPECT_FALSE(m_fs.copyFile(at("notes.txt"), at("Sub")));
    EXPECT_FALSE(m_fs.copyFile(at("notes.txt"), at("no/such/folder.txt")));
    // None of the failed copies may leave a partial target behind, so copy.txt from the first step
    // is the only match.
    EXPECT_EQ(m_fs.findEntries(root(), "copy*"), QStringList{"copy.txt"});
}

} // namespace

TEST_F(FileSystemTest, EntriesTellWhatTheyAreWithLinksFollowed)
{
    QDir(root()).mkdir("locked");
    // Read permission without execute permission lets the owner list the folder's names but not
    // enter it.
    QFile::setPermissions(at("locked"), QFileDevice::ReadOwner);
    QFile::setPermissions(at("notes.txt"), QFileDevice::ReadOwner);
    // QFile::link takes the target first and the new link's name second.
    QFile::link(at("Sub"), at("to-sub"));
    QFile::link(at("nowhere"), at("broken"));
    struct Case {
        const char* name;
        bool exists, isFolder, isLink, canOpen, isWriteProtected;
        QString canonical;
    };
    // canOpen is about entering folders, so it is false even for the readable README. The broken
    // link is still reported as a link although it does not exist, since its target is missing.
    // Write protection is expected for "locked" whoever runs the test, unlike canOpen.
    const Case cases[] = {
        {"Sub", true, true, false, true, false, "Sub"},
        {"to-sub", true, true, true, true, false, "Sub"},
        // Only root may enter a folder its owner may not enter.
        {"locked", true, true, false, geteuid() == 0, true, "locked"},
        {"notes.txt", true, false, false, false, true, "notes.txt"},
        {"README", true, false, false, false, false, "README"},
        {"broken", false, false, true, false, false, ""},
        {"missing", false, false, false, false, false, ""},
    };
    // The temporary folder may itself lie behind a link, so expected paths are built on its
    // canonical form.
    const QString canonicalRoot = QDir(root()).canonicalPath();
    for (const Case& c : cases) {
        const platform::EntryInfo entry = m_fs.entryInfo(at(c.name));
        EXPECT_EQ(entry.exists, c.exists) << c.name;
        EXPECT_EQ(entry.isFolder, c.isFolder) << c.name;
        EXPECT_EQ(entry.isLink, c.isLink) << c.name;
        EXPECT_EQ(entry.canOpen, c.canOpen) << c.name;
        EXPECT_EQ(entry.isWriteProtected, c.isWriteProtected) << c.name;
        EXPECT_EQ(entry.canonicalPath,
                  c.canonical.isEmpty() ? QString() : canonicalRoot + '/' + c.canonical)
            << c.name;
    }
    EXPECT_FALSE(m_fs.entryInfo(QString()).exists);
    // Gives the owner full rights back before m_dir is removed with the fixture. The checks above
    // are EXPECTs, so a failure among them does not skip this step.
    QFile::setPermissions(at("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(FileSystemTest, SubFoldersAreInNameOrderWithoutHiddenOnesOrFiles)
{
    for (const char* name : {"zoo", "Apple", "mango"})
        QDir(root()).mkdir(name);
    // Order ignores case: by character code, Sub would come before mango. The .git folder from
    // SetUp is left out, as are the files.
    EXPECT_EQ(m_fs.subFolders(root()), (QStringList{"Apple", "mango", "Sub", "zoo"}));
    EXPECT_TRUE(m_fs.subFolders(at("README")).isEmpty());
    EXPECT_TRUE(m_fs.subFolders(at("missing")).isEmpty());
    EXPECT_TRUE(m_fs.subFolders(QString()).isEmpty());
}
