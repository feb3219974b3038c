// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Checks that replacing a file either succeeds as a whole or leaves the old file with nothing
// beside it, that pipes, folders and devices are refused, and that stale temporary files are
// cleared away. The failure tests run for writing from memory and for copying alike: the
// replacement is prepared, writing is made to fail, and then the replacement is tried. Several
// tests change the file size limit, a signal handler, the umask or the mounts, which belong to the
// whole process or system and have to be put back for later tests.
bool writePlain(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The marker for a file that cannot be opened keeps it apart from an empty one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList allEntries(const QString& folder)
{
    // Hidden is needed because temporary files start with a dot, System because pipes and broken
    // links would be left out otherwise.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// The two ways the programs replace a file: writing it from memory and copying another file.
// Each prepares its source first, then returns the replacement to try.
using Replacement =
    std::function<std::function<bool()>(const QString& target, const QByteArray& bytes)>;

std::function<bool()> byWriting(const QString& target, const QByteArray& bytes)
{
    // Captures copies, since the returned function is called after the arguments of this one may
    // be gone.
    return [=] { return platform::replaceFile(target, bytes); };
}

std::function<bool()> byCopying(const QString& target, const QByteArray& bytes)
{
    // The source lies outside the folder under test, so that only the copy can fail.
    static QTemporaryDir sources;
    // The folder is static because the returned function reads this file after byCopying has
    // ended; a local folder would be deleted by then.
    const QString source = sources.filePath("source");
    EXPECT_TRUE(writePlain(source, bytes));
    return [=] { return platform::copyRegularFile(source, target); };
}

struct ReplacementCase {
    // Becomes part of the test's name, so it is a single word.
    const char* name;
    // Takes the target and the new bytes and returns the attempt itself, which is true on success.
    Replacement prepare;
};

// Makes googletest print the name of the case and not its bytes.
void PrintTo(const ReplacementCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedReplacement : public testing::TestWithParam<ReplacementCase>
{
protected:
    // Replaces a 145-byte file in `folder` by `size` bytes after `makeWritesFail`, expecting
    // failure: the old file must stay whole and no temporary file remain.
    void expectOldFileKept(const QString& folder, qint64 size,
                           const std::function<void()>& makeWritesFail)
    {
        const QString target = folder + "/qorvel.cfg";
        const QByteArray old(145, 'o');
        ASSERT_TRUE(writePlain(target, old));
        // Prepared while writing still works: copying needs its source file on disk first.
        const auto replace = GetParam().prepare(target, QByteArray(size, 'n'));
        makeWritesFail();
        // Listed after makeWritesFail, which may add a file of its own such as the filler.
        const QString before = allEntries(folder).join('/');
        EXPECT_FALSE(replace()) << size;
        EXPECT_EQ(contents(target), old) << size;
        EXPECT_EQ(allEntries(folder).join('/'), before) << size;
    }
};

// A size limit makes the write fail as a full disk would, small writes included: a write
// kept in a buffer fails only when it is flushed.
TEST_P(FailedReplacement, UnderAFileSizeLimitKeepsTheOldFile)
{
    QTemporaryDir dir;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Without this the signal sent at the limit would end the test program before the write could
    // report its failure.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // 145 bytes exceed the limit of 100 but fit in a write buffer, so the error appears at the
    // flush. The other size, 1 << 20 or 1048576 bytes, is too large to wait there.
    for (const qint64 size : {qint64(145), qint64(1) << 20}) {
        expectOldFileKept(dir.path(), size, [&] {
            rlimit none = saved;
            none.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &none);
        });
        // Lifted in each round, because the next one first writes its old file of 145 bytes.
        setrlimit(RLIMIT_FSIZE, &saved);
    }
    std::signal(SIGXFSZ, previousHandler);
}

TEST_P(FailedReplacement, OnAFullFileSystemKeepsTheOldFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small tmpfs to fill needs root";
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "this system refuses to mount a tmpfs: " << std::strerror(errno);
    // The larger size, 204800 bytes, exceeds the whole 64k file system; the smaller fails just
    // because no block is free.
    for (const qint64 size : {qint64(145), qint64(200) * 1024}) {
        expectOldFileKept(dir.path(), size, [&] {
            // Fill every block that is left.
            QFile filler(dir.filePath("filler"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            // The loop ends when a write or a flush fails. Flushing each block brings the error
            // out at once instead of leaving data in the buffer.
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        });
        // Frees the space again for the next round's old file.
        QFile::remove(dir.filePath("filler"));
    }
    ::umount(mountPoint.constData());
}

INSTANTIATE_TEST_SUITE_P(Replacements, FailedReplacement,
                         testing::Values(ReplacementCase{"Writing", byWriting},
                                         ReplacementCase{"Copying", byCopying}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFile, ReplacesWholeAndNeverWidensPermissions)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source");
    const QString target = dir.filePath("target");
    ASSERT_TRUE(writePlain(source, "wide open"));
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0777), 0);
    // A fixed umask makes the modes below independent of the user's setting.
    const mode_t mask = ::umask(022);

    ASSERT_TRUE(platform::copyRegularFile(source, target));
    EXPECT_EQ(contents(target), "wide open");
    struct stat copied {
    };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &copied), 0);
    // The source has 0777, but the copy gets neither its execute bits nor write access for others:
    // 0666 without 022 is 0644.
    EXPECT_EQ(copied.st_mode & 0777, 0644u);

    // Narrower than a new file would get, so the check below shows that the replacement takes over
    // the old file's mode.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0600), 0);
    ASSERT_TRUE(platform::replaceFile(target, "private"));
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &copied), 0);
    EXPECT_EQ(copied.st_mode & 0777, 0600u);
    EXPECT_EQ(contents(target), "private");
    EXPECT_EQ(allEntries(dir.path()).join('/'), "source/target");
    ::umask(mask);
}

TEST(AtomicFile, RefusesWhatIsNotARegularFileWithoutBlocking)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.bmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, dir.filePath("link.bmp")));
    // Opening a pipe for reading waits for a writer, and none exists here; /dev/zero has no end.
    // Either would hang a reader that did not look at the kind of file first.
    for (const QString& path : {fifo, dir.filePath("link.bmp"), dir.path(), QString("/dev/zero"),
                                dir.filePath("missing")}) {
        EXPECT_EQ(platform::readRegularFile(path, 1 << 20), std::nullopt) << path.toStdString();
        EXPECT_FALSE(platform::isRegularFile(path)) << path.toStdString();
        EXPECT_FALSE(platform::copyRegularFile(path, dir.filePath("copy"))) << path.toStdString();
    }
    ASSERT_TRUE(writePlain(dir.filePath("small"), "12345"));
    // The limit is inclusive: five bytes pass at 5. At 4 the result is empty and not a shortened
    // text.
    EXPECT_EQ(platform::readRegularFile(dir.filePath("small"), 5), QByteArray("12345"));
    EXPECT_EQ(platform::readRegularFile(dir.filePath("small"), 4), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("copy")));
}

TEST(AtomicFile, LeftoversOfAnInterruptedReplacementAreRemovedAndNothingElse)
{
    QTemporaryDir dir;
    // The form that is removed: a dot, a file name, the marker, and eight small letters or digits.
    const QStringList leftovers = {".qorvel.cfg.twz-unfinished-a1b2c3d4",
                                   ".cats.twd.twz-unfinished-00000000"};
    // Each of these misses that form in one respect or more, such as the leading dot, small
    // letters, eight characters at the end, or a file name before the marker.
    const QStringList kept = {"qorvel.cfg",
                              "qorvel.cfg.Ab12Cd",
                              ".qorvel.cfg.twz-unfinished-ABCDEFGH",
                              ".qorvel.cfg.twz-unfinished-a1b2c3",
                              "qorvel.cfg.twz-unfinished-a1b2c3d4",
                              ".twz-unfinished-a1b2c3d4"};
    for (const QString& name : leftovers + kept)
        ASSERT_TRUE(writePlain(dir.filePath(name), "x"));
    QDir(dir.path()).mkdir(".sub.twz-unfinished-a1b2c3d4");
    // In a gameset folder too, but no deeper.
    QDir(dir.path()).mkpath("cats/deeper");
    ASSERT_TRUE(writePlain(dir.filePath("cats/.cat1.bmp.twz-unfinished-zz99zz99"), "x"));
    ASSERT_TRUE(writePlain(dir.filePath("cats/deeper/.x.twz-unfinished-zz99zz99"), "x"));
    ASSERT_TRUE(
        QFile::link(dir.filePath("qorvel.cfg"), dir.filePath(".link.twz-unfinished-a1b2c3d4")));

    // All of them from an hour ago, but one just written, which may still be in use.
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& name :
         allEntries(dir.path()) + QStringList{"cats/.cat1.bmp.twz-unfinished-zz99zz99",
                                              "cats/deeper/.x.twz-unfinished-zz99zz99"}) {
        // Setting the time needs an open file. Folders cannot be opened this way and are passed
        // over; ReadWrite leaves the contents in place.
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(anHourAgo, QFileDevice::FileModificationTime);
    }
    // The name fits the form, as busy0000 has eight characters, so just its recent time keeps it.
    const QString busy = ".qorvel.ini.twz-unfinished-busy0000";
    ASSERT_TRUE(writePlain(dir.filePath(busy), "being written"));

    platform::removeUnfinishedFiles(dir.path());

    QStringList expected = kept;
    expected << busy;
    // The folder and the link have fitting names but are not regular files themselves, so they
    // stay.
    expected << ".sub.twz-unfinished-a1b2c3d4"
             << ".link.twz-unfinished-a1b2c3d4"
             << "cats";
    expected.sort();
    EXPECT_EQ(allEntries(dir.path()).join('/'), expected.join('/'));
    EXPECT_EQ(allEntries(dir.filePath("cats")).join('/'), "deeper");
    EXPECT_EQ(allEntries(dir.filePath("cats/deeper")).join('/'), ".x.twz-unfinished-zz99zz99");
}

TEST(AtomicFile, AnUncommittedFileLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("qorvel.ini");
    ASSERT_TRUE(writePlain(target, "old"));
    {
        // Leaving this block without a commit destroys the object, which has to remove its
        // temporary file.
        platform::AtomicFile file(target);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("half"));
        const QStringList during = allEntries(dir.path());
        // The target and the temporary file. The dot sorts before q, so the temporary one comes
        // first.
        ASSERT_EQ(during.size(), 2);
        EXPECT_TRUE(platform::isUnfinishedFileName(during.first())) << during.first().toStdString();
    }
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(allEntries(dir.path()).join('/'), "qorvel.ini");
    // A missing folder is not created for the file, and a folder cannot be replaced by one.
    EXPECT_FALSE(platform::replaceFile(dir.filePath("no such folder/qorvel.ini"), "x"));
    EXPECT_FALSE(platform::replaceFile(dir.path(), "x"));
}

} // namespace
