#include "platform/atomicfile.h"
#include "platform/atomicfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/time.h>

namespace
{

bool writePlain(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList allEntries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

void makeAnHourOld(const QString& path)
{
    timeval times[2]{};
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ::lutimes(QFile::encodeName(path).constData(), times);
}

// A folder an interrupted install was building is removed at the next start with all it holds;
// one still being filled (it or a file in it changed in the last minute), a link, and a folder
// that only looks alike stay.
TEST(AtomicFolder, LeftoversOfAnInterruptedInstallAreRemovedAndNothingElse)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(writePlain(elsewhere.filePath("keep.bmp"), "BM"));
    const struct {
        const char* name;
        bool removed;
        bool freshFileInside;
    } folders[] = {
        {".cats.twz-installing-a1b2c3d4", true, false},
        {".dogs.twz-installing-0000zzzz", false, true},
        {"cats.twz-installing-a1b2c3d4", false, false},
        {".cats.twz-installing-ABCDEFGH", false, false},
        {".cats.twz-unfinished-a1b2c3d4", false, false},
    };
    for (const auto& folder : folders) {
        const QString path = dir.filePath(folder.name);
        ASSERT_TRUE(QDir().mkpath(path + "/deeper"));
        ASSERT_TRUE(writePlain(path + "/cat.wav", "RIFF"));
        ASSERT_TRUE(writePlain(path + "/deeper/cat.gif", "GIF89a"));
        for (const char* inside : {"/cat.wav", "/deeper/cat.gif", "/deeper", ""})
            makeAnHourOld(path + inside);
        if (folder.freshFileInside)
            ASSERT_TRUE(writePlain(path + "/.cat.bmp.twz-unfinished-busy0000", "being written"));
    }
    const QString link = dir.filePath(".link.twz-installing-a1b2c3d4");
    ASSERT_TRUE(QFile::link(elsewhere.path(), link));
    makeAnHourOld(link);

    platform::removeUnfinishedFiles(dir.path());

    QStringList expected = {".link.twz-installing-a1b2c3d4"};
    for (const auto& folder : folders) {
        if (!folder.removed)
            expected << folder.name;
    }
    expected.sort();
    EXPECT_EQ(allEntries(dir.path()).join('/'), expected.join('/'));
    EXPECT_EQ(allEntries(elsewhere.path()).join('/'), "keep.bmp");
}

// The new folder holds the old one's files until it is changed; committed, it takes the old
// one's place with the old sub-folders moved in, and nothing is left beside it.
TEST(AtomicFolder, ACommittedFolderReplacesTheOldOneAndKeepsWhatWasNotChanged)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("cats");
    ASSERT_TRUE(QDir().mkpath(target + "/my pictures"));
    ASSERT_TRUE(writePlain(target + "/cat.wav", "old cat"));
    ASSERT_TRUE(writePlain(target + "/notes.txt", "mine"));
    ASSERT_TRUE(writePlain(target + "/my pictures/dog.bmp", "BM dog"));
    {
        platform::AtomicFolder folder(target);
        ASSERT_TRUE(folder.open());
        EXPECT_TRUE(platform::isUnfinishedFolderName(QFileInfo(folder.temporaryPath()).fileName()));
        ASSERT_TRUE(QFile::remove(folder.temporaryPath() + "/cat.wav"));
        ASSERT_TRUE(writePlain(folder.temporaryPath() + "/cat.wav", "new cat"));
        EXPECT_EQ(allEntries(target).join('/'), "cat.wav/my pictures/notes.txt");
        QFile old(target + "/cat.wav");
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old cat");
        ASSERT_TRUE(folder.commit());
    }
    EXPECT_EQ(allEntries(dir.path()).join('/'), "cats");
    EXPECT_EQ(allEntries(target).join('/'), "cat.wav/my pictures/notes.txt");
    QFile fresh(target + "/cat.wav");
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    EXPECT_EQ(fresh.readAll(), "new cat");
    EXPECT_EQ(allEntries(target + "/my pictures").join('/'), "dog.bmp");

    // Never committed: nothing is left, the folder as it was.
    {
        platform::AtomicFolder folder(target);
        ASSERT_TRUE(folder.open());
        ASSERT_TRUE(writePlain(folder.temporaryPath() + "/extra.wav", "x"));
    }
    EXPECT_EQ(allEntries(dir.path()).join('/'), "cats");
    EXPECT_EQ(allEntries(target).join('/'), "cat.wav/my pictures/notes.txt");
}

} // namespace
