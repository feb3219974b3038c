// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/gamesetarchive.h"

#include "platform/atomicfile.h"
#include "platform/newfolder.h"
#include "support/casename.h"
#include "support/zipfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <ctime>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

using records::ArchiveLimits;
using records::ArchiveProblem;
using records::ArchiveRefusal;
using records::GamesetArchive;
using support::ZipEntry;

namespace
{

// These are not playable media. The tests that open and unpack them show that an archive is
// accepted without its media content having to be valid, so any distinct bytes will do.
const QByteArray Picture = "GIF89a picture bytes";
const QByteArray Sound = "RIFF sound bytes";

// Names one picture, one sound and two texts. The two media names must match the other entries of
// animals(), or opening ends in MissingMedia, as the "named file missing" case shows.
QByteArray animalsFile()
{
    return support::gamesetFile("Animals", {"P dog.gif", "S bark.wav", "T dog", "T cat"});
}

QList<ZipEntry> animals()
{
    // The fields after the data are the Unix mode, the DOS attributes, whether to deflate and,
    // sixth, whether to encrypt. The picture stays stored as it is, because withFlippedByte()
    // finds it by searching the raw archive bytes.
    return {{"animals.twd", animalsFile(), S_IFREG | 0644, 0, true},
            {"dog.gif", Picture},
            {"bark.wav", Sound}};
}

// The extra entry comes last, so in a clash of two entries the one from animals() is met first.
// The duplicate and two-gameset cases rely on this for which name they expect in `name` and which
// in `other`.
QList<ZipEntry> animalsWith(const ZipEntry& extra)
{
    QList<ZipEntry> entries = animals();
    entries.append(extra);
    return entries;
}

QStringList entriesOf(const QString& folder)
{
    // Hidden is needed because unfinished files start with a dot, and System because it lists
    // FIFOs and broken links. Without them a leftover could go unseen. Sorting by name puts
    // capitals before small letters, so DOG.GIF comes before animals.twd in expected lists.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a comparison with non-empty content also
    // proves that the file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The four bytes of a little-endian number at `at`.
void putNumber(QByteArray& bytes, qsizetype at, quint32 value, int width)
{
    // The lowest byte goes first: 1000 is 0x3e8, so a width of 4 writes e8 03 00 00. A width of 2
    // writes only the first two bytes, as the disk number needs.
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// The local and central headers of entry `name` made to state `size` as its unpacked size.
QByteArray withStatedSize(QByteArray bytes, const QByteArray& name, quint32 size)
{
    // The two header kinds hold the same fields at different offsets, counted from the signature,
    // so one loop serves both. `size` replaces only the unpacked size; the packed size, the
    // checksum and the data stay as they were.
    const auto patch = [&](const char* signature, int nameLengthAt, int nameAt, int sizeAt) {
        // Searches for signatures instead of walking from entry to entry. The name is compared
        // before anything is written, so other entries, and chance matches in packed data, are
        // left alone.
        for (qsizetype at = bytes.indexOf(signature); at >= 0;
             at = bytes.indexOf(signature, at + 4)) {
            // The name length is a two-byte little-endian number: for "big.wav" the bytes 07 00
            // give 7. The shift binds tighter than the `|`, so only the second byte is moved up.
            const int length = quint8(bytes[at + nameLengthAt]) | quint8(bytes[at + nameLengthAt + 1]) << 8;
            if (bytes.mid(at + nameAt, length) == name)
                putNumber(bytes, at + sizeAt, size, 4);
        }
    };
    // Local headers keep the name length at 26, the name at 30 and the unpacked size at 22;
    // central headers keep them at 28, 46 and 24. Both are changed so that the two statements of
    // the size agree with each other.
    patch("PK\x03\x04", 26, 30, 22);
    patch("PK\x01\x02", 28, 46, 24);
    return bytes;
}

QByteArray withDiskNumber(QByteArray bytes, quint16 disk)
{
    // The end record is the last structure of a zip, so the search runs from the back. Its disk
    // number follows the four signature bytes; any number but 0 says that this file is a later
    // part of a split archive.
    putNumber(bytes, bytes.lastIndexOf("PK\x05\x06") + 4, disk, 2);
    return bytes;
}

// Changes one bit of the first byte of `inside`, so 'G' (0x47) becomes 'g' (0x67). Lengths and
// headers stay right and only the checksum disagrees. `inside` must occur uncompressed in the
// archive, as an absent text gives the index -1.
QByteArray withFlippedByte(QByteArray bytes, const QByteArray& inside)
{
    const qsizetype at = bytes.indexOf(inside);
    bytes[at] = char(bytes[at] ^ 0x20);
    return bytes;
}

// Writes the bytes under one fixed name, which the hostile cases later expect as the only file in
// the folder. The check is an EXPECT because gtest's ASSERT macros work only in functions that
// return void.
std::unique_ptr<GamesetArchive> openFile(const QTemporaryDir& dir, const QByteArray& bytes,
                                         ArchiveProblem& problem, const ArchiveLimits& limits = {})
{
    const QString path = dir.filePath(QStringLiteral("shared.twdz"));
    EXPECT_TRUE(support::writeBytes(path, bytes));
    return GamesetArchive::open(path, problem, limits);
}

// Runs `step` with each file's writes limited to `bytes`, as a full disk would stop them.
template <typename Step>
auto underFileSizeLimit(rlim_t bytes, Step step)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead, which the code under test can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered. An ordinary process may raise it again up to the hard limit,
    // but could not win back a lowered hard limit.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    // The limit holds for the whole process, so the result is kept until the limit and the handler
    // are restored, and the caller's checks run under normal conditions. `step` must therefore
    // return a value.
    const auto result = step();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    return result;
}

} // namespace

TEST(GamesetArchive, OpensAGamesetWithItsNameTitleAndEntries)
{
    QTemporaryDir dir;
    ArchiveProblem problem;
    const auto archive = openFile(dir, support::zipBytes(animals()), problem);
    ASSERT_TRUE(archive) << int(problem.refusal);
    // The name comes from the gameset file's name without its ending, the title from inside that
    // file.
    EXPECT_EQ(archive->name(), "animals");
    EXPECT_EQ(archive->title(), "Animals");
    // Entry names keep the order of the archive, unlike the sorted lists entriesOf() gives.
    EXPECT_EQ(archive->entryNames(), QStringList({"animals.twd", "dog.gif", "bark.wav"}));
}

TEST(GamesetArchive, UnpacksEveryEntryByteForByteIntoAnUnfinishedFolder)
{
    QTemporaryDir dir;
    ArchiveProblem problem;
    auto archive = openFile(dir, support::zipBytes(animals()), problem);
    ASSERT_TRUE(archive);
    const QString program = dir.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkdir(program));
    const QString folder = archive->unpackInto(program, problem);
    ASSERT_FALSE(folder.isEmpty()) << int(problem.refusal);
    // unpackInto() hands back the folder still under its unfinished name. Moving it to its final
    // name is a separate step, for which platform::putFolderInPlace() is tested below.
    EXPECT_TRUE(platform::isUnfinishedFileName(QFileInfo(folder).fileName()));
    EXPECT_EQ(entriesOf(folder), QStringList({"animals.twd", "bark.wav", "dog.gif"}));
    EXPECT_EQ(readFile(folder + "/animals.twd"), animalsFile());
    EXPECT_EQ(readFile(folder + "/dog.gif"), Picture);
    EXPECT_EQ(readFile(folder + "/bark.wav"), Sound);
}

// More files than are kept unsynced at once: all arrive whole, as new files are made; a write that fails after the
// first of them were synced (a size limit stands for a full disk) names its entry and leaves
// nothing of the folder.
TEST(GamesetArchive, UnpacksManyFilesOrNoneWhenAWriteFailsLate)
{
    QList<QByteArray> items;
    QList<ZipEntry> entries{{"sounds.twd", {}}};
    for (int i = 0; i < 100; ++i) {
        const QByteArray name = "s" + QByteArray::number(i) + ".wav";
        // Each sound line is followed by a text line, so the gameset has 100 sounds, each with its
        // own text.
        items << "S " + name << "T s";
        entries.append({name, "RIFF " + QByteArray::number(i)});
    }
    // Entry 0 is the gameset file, so entry 90 is s89.wav. Its 64 KB are the only sound data above
    // the 32 KB limit set below, which fixes where the second unpacking fails: after 90 smaller
    // entries.
    entries[90].data = QByteArray(64 * 1024, 'w');
    // Filled in last, since the gameset file has to name the sounds made in the loop, yet stands
    // first in the archive.
    entries[0].data = support::gamesetFile("Sounds", items);
    QTemporaryDir dir;
    ArchiveProblem problem;
    auto archive = openFile(dir, support::zipBytes(entries), problem);
    ASSERT_TRUE(archive) << int(problem.refusal);
    const QString program = dir.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkdir(program));

    // Files get the permissions new files get: those the umask leaves.
    const mode_t previousMask = ::umask(002);
    const QString folder = archive->unpackInto(program, problem);
    ::umask(previousMask);
    // The umask is put back before this check, so a failure here cannot carry the changed mask
    // into later tests.
    ASSERT_FALSE(folder.isEmpty()) << int(problem.refusal);
    struct stat info {
    };
    ASSERT_EQ(::stat(QFile::encodeName(folder + "/s7.wav").constData(), &info), 0);
    // 0666 less the umask 002 gives 0664. With the common umask 022 the result would be 0644,
    // which a fixed mode could give as well; 002 tells the two apart.
    EXPECT_EQ(info.st_mode & 0777, mode_t(0664));
    EXPECT_EQ(entriesOf(folder).size(), 101);
    for (const ZipEntry& entry : entries)
        EXPECT_EQ(readFile(folder + '/' + entry.name), entry.data) << entry.name.toStdString();
    // Empties `program` again, so that the last check of this test sees only what the failing run
    // leaves.
    ASSERT_TRUE(QDir(folder).removeRecursively());

    // The same archive object is unpacked a second time, so it must stay usable after a complete
    // run.
    const QString failed =
        underFileSizeLimit(32 * 1024, [&] { return archive->unpackInto(program, problem); });
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(problem.refusal, ArchiveRefusal::WriteFailed);
    EXPECT_EQ(problem.name, "s89.wav");
    EXPECT_EQ(entriesOf(program), QStringList());
}

TEST(GamesetArchive, MatchesMediaNamesIgnoringCaseAsTheBoardFindsThem)
{
    QTemporaryDir dir;
    ArchiveProblem problem;
    // Case differs in the ending of the gameset file, in a picture name and in a sound name. The
    // spaces around the title must be trimmed, while the archive's name keeps its capital.
    const QList<ZipEntry> entries = {
        {"Animals.TWD", support::gamesetFile(" Animals ", {"P DOG.gif", "S Bark.WAV"})},
        {"dog.gif", Picture},
        {"bark.wav", Sound}};
    const auto archive = openFile(dir, support::zipBytes(entries), problem);
    ASSERT_TRUE(archive) << int(problem.refusal) << problem.name.toStdString();
    EXPECT_EQ(archive->name(), "Animals");
    EXPECT_EQ(archive->title(), "Animals");
}

// Each archive is refused on opening, naming what it refuses, and nothing is written.
struct HostileCase {
    std::string name;
    QByteArray bytes;
    ArchiveRefusal refusal;
    // The entry expected in `problem.name`; empty when the refusal concerns the archive as a
    // whole.
    QString entry;
    // The second entry of a clash, expected in `problem.other`. It is set only for equal names and
    // for two gameset files.
    QString other = {};

    // Lets gtest print a failing case by its name instead of dumping the struct's bytes.
    friend void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }
};

class HostileArchive : public testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileArchive, IsRefusedWithItsReasonAndLeavesNothing)
{
    const HostileCase& c = GetParam();
    // The table is built outside any test, so a fixture that failed to build is caught here. Empty
    // bytes are accepted only where NotArchive is expected; elsewhere they would be refused for a
    // reason the case does not mean to test.
    ASSERT_FALSE(c.bytes.isEmpty() && c.refusal != ArchiveRefusal::NotArchive)
        << "the fixture could not be made";
    QTemporaryDir dir;
    ArchiveProblem problem;
    const auto archive = openFile(dir, c.bytes, problem);
    EXPECT_FALSE(archive);
    EXPECT_EQ(problem.refusal, c.refusal);
    EXPECT_EQ(problem.name, c.entry);
    EXPECT_EQ(problem.other, c.other);
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"shared.twdz"});
    // The same bytes from memory, as the fuzz target reads them.
    EXPECT_FALSE(GamesetArchive::fromBytes(c.bytes, problem));
    EXPECT_EQ(problem.refusal, c.refusal);
}

std::vector<HostileCase> hostileCases()
{
    const QByteArray valid = support::zipBytes(animals());
    // The loop stops at MaxItems + 2 entries, one more than a gameset file with MaxItems media
    // files would make.
    QList<ZipEntry> many = animals();
    for (int i = 0; many.size() <= records::MaxItems + 1; ++i)
        many.append({QByteArray::number(i) + ".gif", {}});
    // The gameset file now names meow.wav while the archive still holds bark.wav. The refusal has
    // to name the file that is lacking, not the one that is left over.
    QList<ZipEntry> missing = animals();
    missing[0].data = support::gamesetFile("Animals", {"P dog.gif", "S meow.wav"});
    QList<ZipEntry> empty = animals();
    empty[0].data.clear();
    // 20 MB of zeros deflate to a few tens of kilobytes, so the archive is small while its entry
    // is huge.
    const QByteArray zeros(20 * 1024 * 1024, '\0');
    // Each entry unpacks to 4 MB, within what an entry may unpack to at any ratio; eight of
    // them sharing one deflated copy unpack to 32 MB from a few kilobytes.
    const QByteArray shared(4 * 1024 * 1024, '\0');
    // Added up in order, these sounds reach 4, 8, 12 and, with d.wav, 16 MB. The case expects the
    // refusal at d.wav, so a changed total or ratio limit may move it to another name.
    const QList<QByteArray> sharing{"a.wav", "b.wav", "c.wav", "d.wav",
                                    "e.wav", "f.wav", "g.wav", "h.wav"};
    QList<QByteArray> sharingItems;
    for (const QByteArray& name : sharing)
        sharingItems << "S " + name << "T sound";
    const ZipEntry sharingGameset{"sounds.twd", support::gamesetFile("Sounds", sharingItems)};
    // Rows made with animalsWith() add one entry to a set that opens, so that entry is the cause
    // of the refusal. The "dos folder" row has mode 0, leaving the DOS attribute as its only sign
    // of a folder. The "truncated" row keeps the zip's start but loses the directory at its end,
    // so it counts as Damaged and not as NotArchive.
    return {
        {"parent folder", support::zipBytes(animalsWith({"../x.gif", Picture})),
         ArchiveRefusal::UnsafeEntry, "../x.gif"},
        {"absolute path", support::zipBytes(animalsWith({"/etc/x.gif", Picture})),
         ArchiveRefusal::UnsafeEntry, "/etc/x.gif"},
        {"sub folder", support::zipBytes(animalsWith({"a/b.gif", Picture})),
         ArchiveRefusal::UnsafeEntry, "a/b.gif"},
        {"backslash", support::zipBytes(animalsWith({"a\\b.gif", Picture})),
         ArchiveRefusal::UnsafeEntry, "a\\b.gif"},
        {"folder entry", support::zipBytes(animalsWith({"pictures/", {}})),
         ArchiveRefusal::UnsafeEntry, "pictures/"},
        {"hidden file", support::zipBytes(animalsWith({".x.gif", Picture})),
         ArchiveRefusal::UnsafeEntry, ".x.gif"},
        {"control character", support::zipBytes(animalsWith({"x\x01.gif", Picture})),
         ArchiveRefusal::UnsafeEntry, "x\x01.gif"},
        {"other ending", support::zipBytes(animalsWith({"notes.txt", "hello"})),
         ArchiveRefusal::UnsafeEntry, "notes.txt"},
        {"link", support::zipBytes(animalsWith({"cat.gif", "/etc/passwd", S_IFLNK | 0777})),
         ArchiveRefusal::UnsafeEntry, "cat.gif"},
        {"fifo", support::zipBytes(animalsWith({"cat.wav", {}, S_IFIFO | 0644})),
         ArchiveRefusal::UnsafeEntry, "cat.wav"},
        {"device", support::zipBytes(animalsWith({"cat.wav", {}, S_IFCHR | 0644})),
         ArchiveRefusal::UnsafeEntry, "cat.wav"},
        {"dos folder", support::zipBytes(animalsWith({"cat.gif", {}, 0, 0x10})),
         ArchiveRefusal::UnsafeEntry, "cat.gif"},
        {"names equal but for case", support::zipBytes(animalsWith({"DOG.Gif", Picture})),
         ArchiveRefusal::DuplicateName, "dog.gif", "DOG.Gif"},
        {"two gameset files", support::zipBytes(animalsWith({"birds.twd", animalsFile()})),
         ArchiveRefusal::TwoGamesetFiles, "animals.twd", "birds.twd"},
        {"no gameset file", support::zipBytes({{"dog.gif", Picture}}),
         ArchiveRefusal::NoGamesetFile, ""},
        {"empty gameset file", support::zipBytes(empty), ArchiveRefusal::NoTitle, "animals.twd"},
        {"named file missing", support::zipBytes(missing), ArchiveRefusal::MissingMedia,
         "meow.wav"},
        {"too many entries", support::zipBytes(many), ArchiveRefusal::TooManyEntries, ""},
        {"bomb", support::zipBytes(animalsWith({"big.wav", zeros, S_IFREG | 0644, 0, true})),
         ArchiveRefusal::TooLarge, "big.wav"},
        {"entries sharing their data",
         support::overlappingZipBytes(sharingGameset, sharing, shared), ArchiveRefusal::TooLarge,
         "d.wav"},
        {"encrypted", support::zipBytes({{"animals.twd", animalsFile(), S_IFREG | 0644, 0, true, true}}),
         ArchiveRefusal::Encrypted, "animals.twd"},
        {"split", withDiskNumber(valid, 1), ArchiveRefusal::Split, ""},
        {"truncated", valid.left(valid.size() / 2), ArchiveRefusal::Damaged, ""},
        {"empty file", {}, ArchiveRefusal::NotArchive, ""},
        {"not a zip", animalsFile(), ArchiveRefusal::NotArchive, ""},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileArchive, testing::ValuesIn(hostileCases()),
                         support::CaseName());

// Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does so
// here, so a blocking open would hang the test instead of failing it.
TEST(GamesetArchive, RefusesAFifoGivenAsTheArchiveWithoutBlocking)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("shared.twdz"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ArchiveProblem problem;
    EXPECT_FALSE(GamesetArchive::open(fifo, problem));
    EXPECT_EQ(problem.refusal, ArchiveRefusal::NotArchive);
}

// Faults that only reading shows: what was unpacked so far goes again, the folder included.
TEST(GamesetArchive, RefusesWhileUnpackingWhatTheHeadersHideAndLeavesNothing)
{
    const QByteArray zeros(2 * 1024 * 1024, '\0');
    const QByteArray some(600 * 1024, 'x');
    ArchiveLimits entryBound;
    entryBound.maxEntryBytes = 1024 * 1024;
    ArchiveLimits totalBound;
    totalBound.maxTotalBytes = 1024 * 1024;
    // This gameset has only texts, so the sounds added below are not named by it, and no case can
    // fail for missing media.
    const ZipEntry twd = {"animals.twd", support::gamesetFile("Animals", {"T dog", "T cat"})};
    // Deflating keeps the packed data of the zeros tiny, so only unpacking reveals their real
    // size.
    const auto deflated = [](const QByteArray& name, const QByteArray& data) {
        return ZipEntry{name, data, S_IFREG | 0644, 0, true};
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        ArchiveLimits limits;
        ArchiveRefusal refusal;
    } cases[] = {
        {"an entry larger than it says",
         withStatedSize(support::zipBytes({twd, deflated("big.wav", zeros)}), "big.wav", 1000),
         entryBound, ArchiveRefusal::TooLarge},
        {"entries larger together than they say",
         withStatedSize(support::zipBytes({twd, deflated("a.wav", some), deflated("b.wav", some)}),
                        "b.wav", 10),
         totalBound, ArchiveRefusal::TooLarge},
        {"compressed far more than it says",
         withStatedSize(support::zipBytes({twd, deflated("big.wav", zeros)}), "big.wav", 1000),
         [] {
             // Only the size up to which any ratio is allowed is lowered, to 64 KB. The 2 MB of
             // zeros pass it at a ratio of several hundred to one, while the other limits keep
             // their defaults.
             ArchiveLimits l;
             l.ratioFreeBytes = 64 * 1024;
             return l;
         }(),
         ArchiveRefusal::TooLarge},
        {"checksum wrong", withFlippedByte(support::zipBytes(animals()), Picture), {},
         ArchiveRefusal::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ArchiveProblem problem;
        auto archive = openFile(dir, c.bytes, problem, c.limits);
        // Opening must succeed in every case here, or the test would not reach the checks made
        // during unpacking.
        ASSERT_TRUE(archive) << int(problem.refusal);
        const QString program = dir.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkdir(program));
        EXPECT_TRUE(archive->unpackInto(program, problem).isEmpty());
        EXPECT_EQ(problem.refusal, c.refusal);
        EXPECT_EQ(entriesOf(program), QStringList());
        // Reading into memory must meet the same refusal as unpacking to disk, and on the same
        // object after its failed run.
        EXPECT_FALSE(archive->readAll(problem));
        EXPECT_EQ(problem.refusal, c.refusal);
    }
}

TEST(GamesetArchiveWriter, WritesAnArchiveTheReaderOpensWithTheSameBytes)
{
    QTemporaryDir dir;
    const QString twd = dir.filePath(QStringLiteral("animals.twd"));
    const QString gif = dir.filePath(QStringLiteral("DOG.GIF"));
    ASSERT_TRUE(support::writeBytes(twd, animalsFile()));
    ASSERT_TRUE(support::writeBytes(gif, Picture));
    const QString wav = dir.filePath(QStringLiteral("bark.wav"));
    ASSERT_TRUE(support::writeBytes(wav, Sound));
    const QString destination = dir.filePath(QStringLiteral("animals.twdz"));
    // An existing file at the destination must be replaced by the export.
    ASSERT_TRUE(support::writeBytes(destination, "old"));
    // Each pair gives the name inside the archive and the path to read from. The picture is
    // DOG.GIF here while the gameset names dog.gif, so writer and reader must both accept a
    // difference in case, and the written name must survive.
    ASSERT_TRUE(records::writeGamesetArchive(
        destination, {{"animals.twd", twd}, {"DOG.GIF", gif}, {"bark.wav", wav}}));
    // The exact list also shows that no unfinished file stays behind after a successful export.
    EXPECT_EQ(entriesOf(dir.path()),
              QStringList({"DOG.GIF", "animals.twd", "animals.twdz", "bark.wav"}));
    ArchiveProblem problem;
    auto archive = GamesetArchive::open(destination, problem);
    ASSERT_TRUE(archive) << int(problem.refusal);
    const QString folder = archive->unpackInto(dir.path(), problem);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(readFile(folder + "/animals.twd"), animalsFile());
    EXPECT_EQ(readFile(folder + "/DOG.GIF"), Picture);
    EXPECT_EQ(readFile(folder + "/bark.wav"), Sound);
}

TEST(GamesetArchiveWriter, LeavesTheOldFileWholeWhenAMemberCannotBeRead)
{
    QTemporaryDir dir;
    const QString twd = dir.filePath(QStringLiteral("animals.twd"));
    ASSERT_TRUE(support::writeBytes(twd, animalsFile()));
    const QString fifo = dir.filePath(QStringLiteral("dog.gif"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString destination = dir.filePath(QStringLiteral("animals.twdz"));
    ASSERT_TRUE(support::writeBytes(destination, "old"));
    const QString missing = dir.filePath(QStringLiteral("bark.wav"));
    // One member exists but is not a regular file, the other does not exist. The FIFO has no
    // writer, so an export that simply opened it would hang.
    for (const QString& bad : {fifo, missing}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(records::writeGamesetArchive(
            destination, {{"animals.twd", twd}, {QFileInfo(bad).fileName(), bad}}));
        EXPECT_EQ(readFile(destination), "old");
        // dog.gif in this list is the FIFO itself, which must be left in place; bark.wav was not
        // made and must not appear.
        EXPECT_EQ(entriesOf(dir.path()), QStringList({"animals.twd", "animals.twdz", "dog.gif"}));
    }
}

// A write that fails halfway through the archive (a size limit stands for a full disk) leaves
// neither the archive's unfinished file nor the one libzip writes it through.
TEST(GamesetArchiveWriter, LeavesNothingBehindWhenTheWriteFailsMidway)
{
    QTemporaryDir dir;
    const QString twd = dir.filePath(QStringLiteral("animals.twd"));
    ASSERT_TRUE(support::writeBytes(twd, animalsFile()));
    const QString wav = dir.filePath(QStringLiteral("bark.wav"));
    // The sound has to take more than 64 KB in the archive for the limit to strike. That relies on
    // the writer not deflating it: 1 MB of one letter would shrink to about a kilobyte.
    ASSERT_TRUE(support::writeBytes(wav, QByteArray(1 << 20, 's')));
    const QString destination = dir.filePath(QStringLiteral("animals.twdz"));
    ASSERT_TRUE(support::writeBytes(destination, "old"));
    const bool written = underFileSizeLimit(64 * 1024, [&] {
        return records::writeGamesetArchive(destination, {{"animals.twd", twd}, {"bark.wav", wav}});
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(destination), "old");
    EXPECT_EQ(entriesOf(dir.path()), QStringList({"animals.twd", "animals.twdz", "bark.wav"}));
}

// An export cut off (killed) leaves its unfinished archive, or libzip's file on the way to it,
// beside the chosen file: the next export to that folder removes exactly those, once they are
// older than a write in progress would be.
TEST(GamesetArchiveWriter, RemovesWhatExportsCutOffLeftInTheFolder)
{
    QTemporaryDir dir;
    const QString twd = dir.filePath(QStringLiteral("animals.twd"));
    ASSERT_TRUE(support::writeBytes(twd, animalsFile()));
    // One name of each kind: the unfinished archive, with eight letters or digits at its end, and
    // libzip's file beside it, with a further dot and six characters.
    const QStringList leftovers{".animals.twdz.twz-unfinished-l67vlnwf",
                                ".birds.twdz.twz-unfinished-l67vlnwf.t5glgx"};
    // Each of the first five misses the pattern in one point: nine characters instead of eight,
    // five or seven instead of six in libzip's part, no leading dot, or a hyphen among the eight.
    // The last two are an ordinary archive and a folder.
    const QStringList kept{".cats.twdz.twz-unfinished-abcd1234x",
                           ".cats.twdz.twz-unfinished-abcd1234.t5glg",
                           ".cats.twdz.twz-unfinished-abcd1234.t5glgxy",
                           "cats.twdz.twz-unfinished-abcd1234",
                           ".cats.twdz.twz-unfinished-abc-1234",
                           "notes.twdz",
                           "sub"};
    // The first six kept names become files; the seventh, "sub", is made as a folder below.
    for (const QString& name : leftovers + kept.mid(0, 6))
        ASSERT_TRUE(support::writeBytes(dir.filePath(name), "old"));
    ASSERT_TRUE(QDir().mkdir(dir.filePath("sub")));
    // A leftover by name and age, but one level down: the cleanup must not enter sub folders.
    ASSERT_TRUE(support::writeBytes(dir.filePath("sub/" + leftovers[0]), "old"));
    // A folder and a link with unfinished names must stay, since an export leaves only regular
    // files behind.
    const QString folder = dir.filePath(QStringLiteral(".dogs.twz-unfinished-abcd1234"));
    const QString link = dir.filePath(QStringLiteral(".link.twdz.twz-unfinished-abcd1234"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::link(dir.filePath("notes.twdz"), link));
    // The name fits the pattern, so only its recent time keeps this file from being removed.
    const QString busy = dir.filePath(QStringLiteral(".fresh.twdz.twz-unfinished-abcd1234"));
    ASSERT_TRUE(support::writeBytes(busy, "being written"));
    // Times are set after everything has been made, because adding a file to a folder renews the
    // folder's own time.
    const timeval hourAgo = {::time(nullptr) - 3600, 0};
    const timeval times[2] = {hourAgo, hourAgo};
    for (const QString& name :
         QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // lutimes() ages the link itself and not its target. The link is thus as old as the rest,
        // and its age cannot be the reason why it stays.
        if (dir.filePath(name) != busy)
            ASSERT_EQ(::lutimes(QFile::encodeName(dir.filePath(name)).constData(), times), 0);
    }
    // The listing above does not go into sub folders, so the file there is aged on its own.
    ASSERT_EQ(::utimes(QFile::encodeName(dir.filePath("sub/" + leftovers[0])).constData(), times),
              0);

    const QString destination = dir.filePath(QStringLiteral("animals.twdz"));
    ASSERT_TRUE(records::writeGamesetArchive(destination, {{"animals.twd", twd}}));
    QStringList expected =
        kept + QStringList{"animals.twd", "animals.twdz", QFileInfo(folder).fileName(),
                           QFileInfo(link).fileName(), QFileInfo(busy).fileName()};
    // Sorted by character codes, as entriesOf() sorts, so the two lists can be compared directly.
    expected.sort();
    EXPECT_EQ(entriesOf(dir.path()), expected);
    EXPECT_EQ(entriesOf(dir.filePath("sub")), QStringList{leftovers[0]});
}

// An export ended by a signal (a logout, Ctrl+C) halfway through its archive takes its
// unfinished files with it, libzip's own included, and the program ends by that signal.
TEST(GamesetArchiveWriter, LeavesNothingBehindWhenASignalEndsTheProgramMidway)
{
    QTemporaryDir dir;
    const QString twd = dir.filePath(QStringLiteral("animals.twd"));
    ASSERT_TRUE(support::writeBytes(twd, animalsFile()));
    const QString wav = dir.filePath(QStringLiteral("bark.wav"));
    QFile big(wav);
    // Resizing makes a sparse file of 256 MB that takes hardly any disk space itself, yet gives
    // the child enough to copy that the parent can catch it midway.
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(qint64(256) << 20));
    big.close();
    const QString destination = dir.filePath(QStringLiteral("animals.twdz"));
    const QStringList before = entriesOf(dir.path());
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves by _exit(), which runs no destructors. A normal return would go on with
        // the parent's test and let the child's copy of `dir` delete the shared folder.
        if (child == 0) {
            records::writeGamesetArchive(destination, {{"animals.twd", twd}, {"bark.wav", wav}});
            ::_exit(0);
        }
        // Stopped as soon as libzip has written into its file, the child cannot finish first.
        bool writing = false;
        // Waits at least 10 seconds (20000 times 500 microseconds) before giving up, so a child
        // that does not start writing cannot hang the test.
        for (int waited = 0; !writing && waited < 20000; ++waited) {
            for (const QFileInfo& entry : QDir(dir.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
                // A name that counts as an unfinished write but not as an unfinished file is
                // libzip's own. A size above 0 shows that data has already reached it.
                if (platform::isUnfinishedWriteName(entry.fileName()) &&
                    !platform::isUnfinishedFileName(entry.fileName()) && entry.size() > 0)
                    writing = ::kill(child, SIGSTOP) == 0;
            }
            if (!writing)
                ::usleep(500);
        }
        // The signal sent next stays pending while the child is stopped and is delivered once
        // SIGCONT wakes it, so it arrives in the middle of the write.
        ASSERT_TRUE(writing);
        ::kill(child, signal);
        ::kill(child, SIGCONT);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must be ended by the very signal it was sent. Cleaning up and then exiting
        // with a code would fail here, as would finishing the export and reaching _exit(0).
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(entriesOf(dir.path()), before);
    }
}

TEST(PutFolderInPlace, RenamesOrExchangesAWholeFolderAndRemovesTheOld)
{
    QTemporaryDir dir;
    const QString destination = dir.filePath(QStringLiteral("animals"));
    // In the first round the destination does not exist and the folder is renamed; in the second
    // it does and the two change places. The differently named files show that the old content is
    // replaced and not merged.
    for (const QByteArray& content : {QByteArray("first"), QByteArray("second")}) {
        const QString fresh = platform::makeUnfinishedFolder(dir.path(), "animals");
        ASSERT_FALSE(fresh.isEmpty());
        ASSERT_TRUE(support::writeBytes(fresh + "/" + content + ".gif", content));
        ASSERT_TRUE(platform::putFolderInPlace(fresh, destination));
        EXPECT_EQ(entriesOf(destination), QStringList{content + ".gif"});
        // After the exchange the old folder holds the unfinished name, so this list also proves
        // that it was removed.
        EXPECT_EQ(entriesOf(dir.path()), QStringList{"animals"});
    }
    const QString file = dir.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(support::writeBytes(file, "x"));
    const QString fresh = platform::makeUnfinishedFolder(dir.path(), "plain");
    EXPECT_FALSE(platform::putFolderInPlace(fresh, file)) << "a file is never replaced by a folder";
    EXPECT_EQ(readFile(file), "x");
}

TEST(RemoveUnfinishedFiles, TakesAwayAnOldUnfinishedFolderWhole)
{
    QTemporaryDir dir;
    const QString old = platform::makeUnfinishedFolder(dir.path(), "animals");
    const QString busy = platform::makeUnfinishedFolder(dir.path(), "birds");
    // Written before the times are set, since adding a file would make the folder look recent
    // again. It also makes the folder non-empty, so removal has to include its contents.
    ASSERT_TRUE(support::writeBytes(old + "/dog.gif", Picture));
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("cats"))));
    const timeval hourAgo = {::time(nullptr) - 3600, 0};
    const timeval times[2] = {hourAgo, hourAgo};
    // cats is just as old but has an ordinary name, while `busy` has an unfinished name but is
    // new. Only a folder that meets both conditions may go.
    for (const QString& path : {old, dir.filePath(QStringLiteral("cats"))})
        ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0);
    // Unlike the cleanup during an export, which leaves folders alone, this call removes
    // unfinished folders too.
    platform::removeUnfinishedFiles(dir.path());
    EXPECT_EQ(entriesOf(dir.path()), QStringList({QFileInfo(busy).fileName(), "cats"}));
}
