// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/gamesetarchive.h"

#include "platform/atomicfile.h"
#include "platform/filesremovedonsignal.h"
#include "platform/newfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace records
{
namespace
{

constexpr qint64 ChunkBytes = 1 << 20;
constexpr zip_uint32_t DosDirectory = 0x10;
constexpr zip_uint32_t ModeShift = 16;
// A regular file with mode 0644, its Unix mode in the upper 16 bits: octal 100644 is 0x81A4, which
// gives 0x81A40000.
constexpr zip_uint32_t RegularFileAttributes = (S_IFREG | 0644) << ModeShift;

bool hasEnding(const QString& name, const char* ending)
{
    return name.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

bool isGamesetFileName(const QString& name)
{
    return hasEnding(name, ".twd");
}

ArchiveProblem problemOf(ArchiveRefusal refusal, const QString& name = {})
{
    return {refusal, name, {}};
}

// Turns libzip's error from opening into a refusal. `looksLikeZip` matters only for ZIP_ER_NOZIP;
// codes without a case of their own count as damage.
ArchiveRefusal refusalForOpen(int error, bool looksLikeZip)
{
    switch (error) {
    case ZIP_ER_NOZIP:
        // A file that begins as a zip but has lost its end is a damaged one.
        return looksLikeZip ? ArchiveRefusal::Damaged : ArchiveRefusal::NotArchive;
    case ZIP_ER_MULTIDISK:
        return ArchiveRefusal::Split;
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return ArchiveRefusal::Encrypted;
    default:
        return ArchiveRefusal::Damaged;
    }
}

ArchiveRefusal refusalForRead(int error)
{
    switch (error) {
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return ArchiveRefusal::Encrypted;
    default:
        return ArchiveRefusal::Damaged;
    }
}

// A link, device, FIFO or folder by its attributes, as Unix and DOS tools record them.
bool isPlainFileEntry(zip_t* archive, qint64 index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, zip_uint64_t(index), 0, &system, &attributes) !=
        0)
        return false;
    if (system == ZIP_OPSYS_UNIX) {
        const zip_uint32_t type = (attributes >> ModeShift) & S_IFMT;
        // A type of 0 means that the archiving tool stored no file type, perhaps only permissions,
        // so the entry is accepted as a plain file.
        return type == 0 || type == S_IFREG;
    }
    return (attributes & DosDirectory) == 0;
}

// The name as stored, before any guess at its encoding turns a control byte into a symbol.
bool isPlainRawName(const char* raw)
{
    for (const char* c = raw; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        // Refusing both separators also refuses folder entries, whose names end in "/", and paths
        // such as "pics/dog.png": an archive must be flat.
        if (byte < 0x20 || byte == 0x7f || byte == '/' || byte == '\\')
            return false;
    }
    return true;
}

bool looksLikeZipStart(const QByteArray& start)
{
    // This is the signature of a local file header, so it matches an archive that begins with an
    // entry, not an empty one, which begins with its end record.
    return start.startsWith("PK\x03\x04");
}

QByteArray fileStart(int fd)
{
    QByteArray start(4, '\0');
    // pread() leaves the descriptor's offset alone. A file shorter than four bytes, or a failed
    // read, gives a shorter array that matches no signature.
    const ssize_t got = ::pread(fd, start.data(), 4, 0);
    start.truncate(got > 0 ? got : 0);
    return start;
}

// Files unpacked and not yet synced, each holding a descriptor.
constexpr size_t MaxUnsyncedFiles = 64;

// A new file of an unfinished folder, written and synced, with the permissions new files get;
// never one that is there already.
class UnpackedFile
{
public:
    // O_EXCL makes opening fail if the name exists, and O_NOFOLLOW refuses a link in its place.
    // The constructor can't report failure, so isOpen() must be asked before writing. The umask
    // reduces 0666 to the usual permissions.
    UnpackedFile(const QString& path, QString entry)
        : m_fd(::open(QFile::encodeName(path).constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)),
          m_entry(std::move(entry))
    {
    }
    ~UnpackedFile()
    {
        // The descriptor is still open here only when finish() was never reached, as when reading
        // an entry failed; nothing is synced then.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    UnpackedFile(const UnpackedFile&) = delete;
    UnpackedFile& operator=(const UnpackedFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool write(const char* data, qint64 size)
    {
        // write() may take only part of the data, so the loop goes on from where it stopped. A
        // signal's interruption is retried, and a result of 0 counts as failure, which keeps the
        // loop from running on without progress.
        while (size > 0) {
            const ssize_t written = ::write(m_fd, data, size_t(size));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            data += written;
            size -= written;
        }
        return true;
    }
    // A length of 0 means up to the end of the file. The call starts the writing without waiting
    // for it to complete and promises nothing about durability, so finish() must still sync.
    void startWriteback() { ::sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE); }
    // Some file systems report a lack of space only when synced; EINVAL means none is possible.
    bool finish()
    {
        const bool synced = ::fsync(m_fd) == 0 || errno == EINVAL;
        // The file is closed even when syncing failed, and m_fd is cleared so that the destructor
        // doesn't close a number that may by then belong to another file.
        const bool closed = ::close(m_fd) == 0;
        m_fd = -1;
        return synced && closed;
    }
    const QString& entry() const { return m_entry; }

private:
    int m_fd;
    QString m_entry;
};

// Syncs and closes every file of `files`; the first that fails is the problem, unless there
// is one already.
bool syncFiles(std::vector<std::unique_ptr<UnpackedFile>>& files, ArchiveProblem& problem)
{
    for (const auto& file : files) {
        // finish() stands first in the condition so that it runs for each file, also after an
        // earlier failure.
        if (!file->finish() && problem.refusal == ArchiveRefusal::None)
            problem = problemOf(ArchiveRefusal::WriteFailed, file->entry());
    }
    files.clear();
    return problem.refusal == ArchiveRefusal::None;
}

} // namespace

bool isArchiveEntryName(const QString& name)
{
    // Names beginning with a full stop are refused, so no entry unpacks as a hidden file.
    return isPlainFileName(name) && !name.startsWith(u'.') &&
           (isGamesetFileName(name) || isPictureName(name) || isSoundName(name));
}

GamesetArchive::GamesetArchive(zip_t* archive, const ArchiveLimits& limits, qint64 archiveBytes)
    : m_archive(archive), m_limits(limits), m_archiveBytes(archiveBytes)
{
}

bool GamesetArchive::isBomb(qint64 unpacked, qint64 packed) const
{
    // Division instead of multiplying `packed` avoids overflow. With a maxRatio of 100, 5000 bytes
    // unpacked from 40 are refused (50 > 40), while 5000 from 50 pass. Sizes up to ratioFreeBytes
    // are not held to the ratio, since small repetitive files can pack very tightly.
    return unpacked > m_limits.ratioFreeBytes && unpacked / m_limits.maxRatio > packed;
}

bool GamesetArchive::isWholeBomb(qint64 unpacked) const
{
    return isBomb(unpacked, m_archiveBytes);
}

GamesetArchive::~GamesetArchive()
{
    // Closes the archive without writing anything back, and releases the file or buffer it reads
    // from.
    zip_discard(m_archive);
}

std::unique_ptr<GamesetArchive> GamesetArchive::open(const QString& path, ArchiveProblem& problem,
                                                     const ArchiveLimits& limits)
{
    problem = {};
    const int fd = platform::openRegularForReading(path);
    if (fd < 0) {
        problem = problemOf(ArchiveRefusal::NotArchive);
        return nullptr;
    }
    struct stat info {
    };
    if (::fstat(fd, &info) != 0 || info.st_size == 0) {
        // libzip takes an empty file for an empty archive.
        ::close(fd);
        problem = problemOf(ArchiveRefusal::NotArchive);
        return nullptr;
    }
    // This must come before zip_fdopen(), which takes the descriptor over when it succeeds. On
    // failure the descriptor stays ours, hence the close() below.
    const bool looksLikeZip = looksLikeZipStart(fileStart(fd));
    int error = ZIP_ER_OK;
    // ZIP_CHECKCONS makes libzip compare the central directory with the entries' own headers and
    // refuse an archive where they disagree.
    zip_t* archive = zip_fdopen(fd, ZIP_CHECKCONS | ZIP_RDONLY, &error);
    if (!archive) {
        ::close(fd);
        problem = problemOf(refusalForOpen(error, looksLikeZip));
        return nullptr;
    }
    // From here the object owns the archive, so a failed check discards it on return.
    // checkEntries() must run first: it finds the gameset file and fills the names that
    // checkGamesetFile() uses.
    std::unique_ptr<GamesetArchive> opened(new GamesetArchive(archive, limits, info.st_size));
    if (!opened->checkEntries(problem) || !opened->checkGamesetFile(problem))
        return nullptr;
    return opened;
}

std::unique_ptr<GamesetArchive> GamesetArchive::fromBytes(const QByteArray& bytes,
                                                          ArchiveProblem& problem,
                                                          const ArchiveLimits& limits)
{
    problem = {};
    if (bytes.isEmpty()) {
        problem = problemOf(ArchiveRefusal::NotArchive);
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The source owns a copy of the bytes and frees it with itself.
    void* copy = ::malloc(size_t(bytes.size()));
    if (!copy) {
        problem = problemOf(ArchiveRefusal::Damaged);
        return nullptr;
    }
    ::memcpy(copy, bytes.constData(), size_t(bytes.size()));
    // The 1 hands `copy` to the source, which frees it; only if creating the source fails is it
    // still ours to free.
    zip_source_t* source = zip_source_buffer_create(copy, zip_uint64_t(bytes.size()), 1, &error);
    if (!source) {
        ::free(copy);
        problem = problemOf(ArchiveRefusal::Damaged);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error);
    if (!archive) {
        // A failed open leaves the source with the caller, and freeing it frees the copied bytes
        // too. A successful one passes it to the archive.
        zip_source_free(source);
        problem = problemOf(refusalForOpen(zip_error_code_zip(&error), looksLikeZipStart(bytes)));
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    std::unique_ptr<GamesetArchive> opened(new GamesetArchive(archive, limits, bytes.size()));
    if (!opened->checkEntries(problem) || !opened->checkGamesetFile(problem))
        return nullptr;
    return opened;
}

// Goes through the directory without unpacking anything, and fills m_names, m_gamesetIndex and
// m_gamesetFile. Each entry either adds one name or ends the check, so a position in m_names is
// also the entry's index in the archive, which readEntry() relies on.
bool GamesetArchive::checkEntries(ArchiveProblem& problem)
{
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    if (count < 0 || count > m_limits.maxEntries) {
        problem = problemOf(count < 0 ? ArchiveRefusal::Damaged : ArchiveRefusal::TooManyEntries);
        return false;
    }
    QHash<QString, QString> folded; // a name ignoring case -> the name as the archive spells it
    qint64 statedTotal = 0;
    for (qint64 index = 0; index < count; ++index) {
        // The raw name is checked as stored; the guessed one, converted to UTF-8, is the name used
        // from here on.
        const char* raw = zip_get_name(m_archive, zip_uint64_t(index), ZIP_FL_ENC_RAW);
        const char* guessed = zip_get_name(m_archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        if (!raw || !guessed) {
            problem = problemOf(ArchiveRefusal::Damaged);
            return false;
        }
        if (!isPlainRawName(raw)) {
            problem = problemOf(ArchiveRefusal::UnsafeEntry, QString::fromUtf8(raw));
            return false;
        }
        const QString name = QString::fromUtf8(guessed);
        if (!checkEntry(index, name, problem))
            return false;
        // "Dog.png" and "DOG.PNG" count as duplicates, because checkGamesetFile() looks media up
        // without regard to case and could not tell them apart.
        const QString key = name.toCaseFolded();
        if (const auto seen = folded.constFind(key); seen != folded.cend()) {
            problem = {ArchiveRefusal::DuplicateName, *seen, name};
            return false;
        }
        folded.insert(key, name);
        zip_stat_t stat;
        zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat);
        // Stated sizes are unsigned 64-bit numbers, so each is capped before the conversion. As
        // the sum is tested after each entry, it passes the limit by at most one cap before the
        // loop ends.
        statedTotal += qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(m_limits.maxTotalBytes)));
        // Entries that each keep to the ratio can still add up to too much when several share the
        // same packed data, so the sum is also held against the size of the whole archive.
        if (statedTotal > m_limits.maxTotalBytes || isWholeBomb(statedTotal)) {
            problem = problemOf(ArchiveRefusal::TooLarge, name);
            return false;
        }
        if (isGamesetFileName(name)) {
            if (m_gamesetIndex >= 0) {
                problem = {ArchiveRefusal::TwoGamesetFiles, m_gamesetFile, name};
                return false;
            }
            m_gamesetIndex = index;
            m_gamesetFile = name;
        }
        m_names.append(name);
    }
    if (m_gamesetIndex < 0) {
        problem = problemOf(ArchiveRefusal::NoGamesetFile);
        return false;
    }
    return true;
}

bool GamesetArchive::checkEntry(qint64 index, const QString& name, ArchiveProblem& problem)
{
    if (!isArchiveEntryName(name) || !isPlainFileEntry(m_archive, index)) {
        problem = problemOf(ArchiveRefusal::UnsafeEntry, name);
        return false;
    }
    zip_stat_t stat;
    if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat) != 0) {
        problem = problemOf(ArchiveRefusal::Damaged, name);
        return false;
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        problem = problemOf(ArchiveRefusal::Encrypted, name);
        return false;
    }
    // Without the cap, a stated size above INT64_MAX would turn negative and pass the limit below.
    const qint64 size = qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(INT64_MAX)));
    const qint64 packed = qint64(std::min<zip_uint64_t>(stat.comp_size, zip_uint64_t(INT64_MAX)));
    if (size > m_limits.maxEntryBytes || isBomb(size, packed)) {
        problem = problemOf(ArchiveRefusal::TooLarge, name);
        return false;
    }
    return true;
}

// Reads the gameset file into memory through readEntry(), so the limits on unpacked bytes hold
// here too. It then requires a title and an entry for each picture or sound that the items name.
// Needs m_gamesetIndex and m_names from checkEntries().
bool GamesetArchive::checkGamesetFile(ArchiveProblem& problem)
{
    QByteArray bytes;
    qint64 total = 0;
    const auto keep = [&](const char* data, qint64 size) {
        bytes.append(data, size);
        return true;
    };
    if (!readEntry(m_gamesetIndex, keep, total, problem))
        return false;
    const auto title = findTitleName(bytes);
    if (!title || name().isEmpty()) {
        problem = problemOf(ArchiveRefusal::NoTitle, m_gamesetFile);
        return false;
    }
    m_title = *title;
    QHash<QString, bool> held;
    for (const QString& entry : std::as_const(m_names))
        held.insert(entry.toCaseFolded(), true);
    if (const auto content = decodeGameset(bytes)) {
        for (const QString& media : mediaFileNames(*content)) {
            if (!held.contains(media.toCaseFolded())) {
                problem = problemOf(ArchiveRefusal::MissingMedia, media);
                return false;
            }
        }
    }
    return true;
}

// Unpacks one entry chunk by chunk into `sink`, which returns false to stop with WriteFailed.
// `total` is carried by the caller from entry to entry, so that maxTotalBytes covers the whole
// run; a new run must start it at 0.
bool GamesetArchive::readEntry(qint64 index, const std::function<bool(const char*, qint64)>& sink,
                               qint64& total, ArchiveProblem& problem)
{
    const QString& name = m_names.at(index);
    zip_stat_t stat;
    zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat);
    zip_file_t* file = zip_fopen_index(m_archive, zip_uint64_t(index), 0);
    if (!file) {
        problem = problemOf(refusalForRead(zip_error_code_zip(zip_get_error(m_archive))), name);
        return false;
    }
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    qint64 bytes = 0;
    bool ok = true;
    while (ok) {
        const zip_int64_t got = zip_fread(file, chunk.data(), zip_uint64_t(chunk.size()));
        if (got < 0) {
            problem = problemOf(refusalForRead(zip_error_code_zip(zip_file_get_error(file))), name);
            ok = false;
            break;
        }
        if (got == 0)
            break;
        bytes += got;
        total += got;
        // The directory's sizes are only statements, so the bytes that really come out are counted
        // again. The test precedes the sink, so a chunk that passes a limit is not handed on.
        const bool bomb = bytes > m_limits.maxEntryBytes || total > m_limits.maxTotalBytes ||
                          isBomb(bytes, qint64(stat.comp_size)) || isWholeBomb(total);
        if (bomb) {
            problem = problemOf(ArchiveRefusal::TooLarge, name);
            ok = false;
        } else if (!sink(chunk.constData(), got)) {
            problem = problemOf(ArchiveRefusal::WriteFailed, name);
            ok = false;
        }
    }
    zip_fclose(file);
    // An entry that ends with fewer or more bytes than its directory record states is damaged,
    // even if libzip reported no error.
    if (ok && zip_uint64_t(bytes) != stat.size) {
        problem = problemOf(ArchiveRefusal::Damaged, name);
        ok = false;
    }
    return ok;
}

// Unpacks each entry and drops the bytes. Reading to the end makes libzip verify the checksums, so
// damage that opening can't see is found without writing to disk.
bool GamesetArchive::readAll(ArchiveProblem& problem)
{
    problem = {};
    qint64 total = 0;
    const auto discard = [](const char*, qint64) { return true; };
    for (qint64 index = 0; index < m_names.size(); ++index) {
        if (!readEntry(index, discard, total, problem))
            return false;
    }
    return true;
}

// Returns the path of a complete but still unfinished folder, which the caller has to put in place
// or remove. On failure the result is empty and the folder is removed again.
QString GamesetArchive::unpackInto(const QString& parent, ArchiveProblem& problem)
{
    problem = {};
    const QString folder = platform::makeUnfinishedFolder(parent, name());
    if (folder.isEmpty()) {
        problem = problemOf(ArchiveRefusal::WriteFailed);
        return {};
    }
    // The folder is put in place only when whole, so each file is written as it is, not
    // through a file of its own and a rename. Its writeback starts at once and runs while the
    // next entries are read; every file is synced, then the folder once, before it is used.
    qint64 total = 0;
    std::vector<std::unique_ptr<UnpackedFile>> written;
    for (qint64 index = 0; index < m_names.size(); ++index) {
        const QString& entry = m_names.at(index);
        // checkEntry() let only plain file names through, so this path can't lead out of the
        // folder.
        auto file = std::make_unique<UnpackedFile>(folder + u'/' + entry, entry);
        const auto write = [&](const char* data, qint64 size) { return file->write(data, size); };
        if (!file->isOpen()) {
            problem = problemOf(ArchiveRefusal::WriteFailed, entry);
            break;
        }
        if (!readEntry(index, write, total, problem))
            break;
        file->startWriteback();
        written.push_back(std::move(file));
        // Syncing in batches bounds the number of open descriptors, however many entries there
        // are. A failed batch has already been closed and cleared, so the call after the loop
        // finds it empty.
        if (written.size() == MaxUnsyncedFiles && !syncFiles(written, problem))
            break;
    }
    // This also runs after a break, to close the files still waiting before the folder is removed.
    // A problem noted earlier is kept, and `problem` rather than the result decides what follows.
    syncFiles(written, problem);
    if (problem.refusal != ArchiveRefusal::None) {
        platform::removeFolder(folder);
        return {};
    }
    platform::syncFolder(folder);
    return folder;
}

namespace
{

// Adds one member read through a descriptor of our own, so that a FIFO never blocks.
bool addMember(zip_t* archive, const ArchiveMember& member)
{
    const int fd = platform::openRegularForReading(member.path);
    if (fd < 0)
        return false;
    FILE* stream = ::fdopen(fd, "rb");
    if (!stream) {
        ::close(fd);
        return false;
    }
    // On success the source owns the stream and closes it. libzip reads it only in zip_close(), so
    // each member keeps its descriptor open until then.
    zip_source_t* source = zip_source_filep(archive, stream, 0, -1);
    if (!source) {
        ::fclose(stream);
        return false;
    }
    const QByteArray name = member.name.toUtf8();
    const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // Only a successful zip_file_add() takes the source over; freeing it here closes the
        // stream as well.
        zip_source_free(source);
        return false;
    }
    // Pictures and sounds are stored as they are, while the gameset file, being text, is deflated.
    const zip_int32_t method = isGamesetFileName(member.name) ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return zip_set_file_compression(archive, zip_uint64_t(index), method, 0) == 0 &&
           zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                            RegularFileAttributes) == 0;
}

// The file libzip writes the archive through exists once it reports its start: it too is
// removed should a signal end the program before the archive is done.
struct LibzipFileWatch {
    QString unfinished;
    platform::FilesRemovedOnSignal* removed = nullptr;
    bool found = false;
};

void findLibzipFile(zip_t*, double, void* watchData)
{
    auto* watch = static_cast<LibzipFileWatch*>(watchData);
    // The callback may be called again after the start; once the file is registered, the folder
    // need not be listed again.
    if (watch->found)
        return;
    const QFileInfo unfinished(watch->unfinished);
    const QStringList names =
        QDir(unfinished.path())
            .entryList({unfinished.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        // The name sought is the temporary one with seven characters added: a full stop and six
        // more. The length test leaves out other names that merely begin the same way.
        if (platform::isUnfinishedWriteName(name) &&
            name.size() == unfinished.fileName().size() + 7)
            watch->found = watch->removed->add(unfinished.path() + u'/' + name);
    }
}

bool syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

// Builds the archive under a temporary name in the destination's folder and renames it when
// complete, so a failure leaves an existing file at `destination` untouched. Staying in one folder
// keeps the rename within one file system, where it replaces the old file in one step.
bool writeGamesetArchive(const QString& destination, const QList<ArchiveMember>& members)
{
    const QFileInfo target(destination);
    // What earlier exports to this folder left when they were cut off.
    platform::removeUnfinishedFilesIn(target.path());
    const QString temporary =
        target.path() + u'/' + platform::unfinishedName(target.fileName());
    const QByteArray encoded = QFile::encodeName(temporary);
    platform::FilesRemovedOnSignal removedOnSignal;
    removedOnSignal.add(temporary);
    int error = ZIP_ER_OK;
    // zip_open() creates no file yet; writing happens in zip_close(). That is why a member that
    // can't be added needs only zip_discard().
    zip_t* archive = zip_open(encoded.constData(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!archive)
        return false;
    // libzip is given the address of `watch`, which must stay alive until zip_close() returns.
    LibzipFileWatch watch{temporary, &removedOnSignal};
    zip_register_progress_callback_with_state(archive, 1.0, findLibzipFile, nullptr, &watch);
    for (const ArchiveMember& member : members) {
        if (!addMember(archive, member)) {
            zip_discard(archive);
            return false;
        }
    }
    // libzip writes the archive under a name of its own and renames it to `temporary`.
    if (zip_close(archive) != 0) {
        // A failed zip_close() leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        ::unlink(encoded.constData());
        return false;
    }
    // The contents are synced before the rename, so that after a power failure the destination's
    // name does not stand for data that never reached the disk. Syncing the folder afterwards is
    // for the rename itself.
    if (!syncFile(temporary) ||
        ::rename(encoded.constData(), QFile::encodeName(destination).constData()) != 0) {
        ::unlink(encoded.constData());
        return false;
    }
    platform::syncFolder(target.path());
    return true;
}

} // namespace records
