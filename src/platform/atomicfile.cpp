// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"

#include "platform/platformlog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{

// Replaces files through a temporary neighbour, reads and copies regular files without hanging on
// FIFOs, and clears away what interrupted writes left behind. An AtomicFile goes through open(),
// write() and commit() in that order; a failed write is remembered in m_failed, so commit() then
// refuses, and the destructor discards whatever was not committed. The cleaning functions find
// leftovers by name alone, so unfinishedName() and the patterns that recognise its names have to
// change together.
constexpr char UnfinishedMark[] = ".twz-unfinished-";
// Shared by randomSuffix() and the pattern in isUnfinishedFileName(); the letters used there have
// to stay within the pattern's a-z and 0-9.
constexpr int SuffixLength = 8;
// Keeps the temporary name within the file system's limit of 255 bytes for any file name.
constexpr int MaxNameInTemporary = 80;
// A temporary file written to within this time may belong to the other program, still busy.
constexpr qint64 BusySeconds = 60;

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString randomSuffix()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < SuffixLength; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(36)]);
    return suffix;
}

// Repeats a system call that a signal interrupted. The call has to return a negative value and set
// errno on failure.
int retrying(auto call)
{
    int result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

// A file that replaces another never gets wider permissions than the old one had.
void keepNarrowerPermissions(int fd, const QString& path)
{
    struct stat old {
    };
    struct stat fresh {
    };
    // With an old file of 0600 and a fresh one of 0644 the result is 0600; with 0666 and 0644 it
    // stays 0644. If there is no old file, the fresh mode is left as the umask made it.
    if (::stat(encoded(path).constData(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fstat(fd, &fresh) == 0)
        ::fchmod(fd, fresh.st_mode & old.st_mode & 0777);
}

// A time in the future gives a negative age, so such an entry counts as still busy and is kept.
bool isOld(const QFileInfo& entry)
{
    return entry.lastModified().secsTo(QDateTime::currentDateTime()) > BusySeconds;
}

// Removes the old files of exactly `folder` that `isOurs` names as unfinished.
void removeOldFilesIn(const QString& folder, bool (*isOurs)(const QString&))
{
    // Hidden is needed because the names looked for begin with a dot.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        // isFile() follows links, so links are ruled out separately.
        if (!entry.isSymLink() && entry.isFile() && isOurs(entry.fileName()) && isOld(entry))
            QFile::remove(entry.filePath());
    }
}

} // namespace

void syncFolder(const QString& folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The words complete the log line in openRegularForReading(), hence the commas: "as a FIFO, not a
// regular file".
const char* entryKind(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a FIFO,";
    if (S_ISDIR(mode))
        return "a folder,";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device,";
    if (S_ISSOCK(mode))
        return "a socket,";
    return "an entry";
}

int openRegularForReading(const QString& path)
{
    // O_NONBLOCK lets the open of a FIFO return at once; it is refused just below.
    const int fd = retrying(
        [&] { return ::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); });
    if (fd < 0) {
        if (errno != ENOENT)
            qCInfo(lcPlatform) << "cannot open" << path << "for reading:" << std::strerror(errno);
        return -1;
    }
    struct stat info {
    };
    // Checks the open descriptor rather than the path, so the file examined is the one that will
    // be read. O_NONBLOCK has done its work by then and is cleared for the caller's reads.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        qCInfo(lcPlatform) << "refused" << path << "as" << entryKind(info.st_mode)
                           << "not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

AtomicFile::AtomicFile(QString path) : m_path(std::move(path)) {}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::open()
{
    const QFileInfo target(m_path);
    // Only a name already taken is worth another try with a new suffix; any other error, such as a
    // missing folder, ends the loop at once.
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        // The temporary file lies in the target's own folder because rename() cannot move a file
        // across file systems.
        m_temporary = target.path() + QLatin1Char('/') + unfinishedName(target.fileName());
        m_fd = retrying([&] {
            return ::open(encoded(m_temporary).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        });
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        qCInfo(lcPlatform) << "cannot write beside" << m_path << ":" << std::strerror(errno);
        // Forgets the name, so that discard() does not remove a file this object did not create.
        m_temporary.clear();
        return false;
    }
    keepNarrowerPermissions(m_fd, m_path);
    return true;
}

bool AtomicFile::write(const char* data, qint64 size)
{
    // A write may take only part of the data, so the loop moves on by what was written until
    // nothing is left. Empty data skips the loop and just reports whether the file is open and
    // without failure.
    while (!m_failed && size > 0) {
        const ssize_t written = ::write(m_fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            qCInfo(lcPlatform) << "writing" << m_path << "failed:" << std::strerror(errno);
            m_failed = true;
            break;
        }
        data += written;
        size -= written;
    }
    return !m_failed && m_fd >= 0;
}

bool AtomicFile::commit()
{
    if (m_fd < 0 || m_failed) {
        discard();
        return false;
    }
    // Some file systems report a lack of space only here; EINVAL means no sync is possible.
    const bool synced = ::fsync(m_fd) == 0 || errno == EINVAL;
    const bool closed = ::close(m_fd) == 0;
    // Marked as closed even if close() failed, so that discard() does not close the same number
    // again when it may belong to another file.
    m_fd = -1;
    // The rename comes after the sync, so that a power cut does not leave the path naming a file
    // whose bytes never reached the disk.
    if (!synced || !closed ||
        ::rename(encoded(m_temporary).constData(), encoded(m_path).constData()) != 0) {
        qCInfo(lcPlatform) << "replacing" << m_path << "failed:" << std::strerror(errno);
        discard();
        return false;
    }
    m_temporary.clear();
    syncFolder(QFileInfo(m_path).path());
    return true;
}

// Can be called repeatedly: the reset descriptor and name turn a second call, or one after a
// successful commit(), into nothing.
void AtomicFile::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(encoded(m_temporary).constData());
    m_temporary.clear();
}

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    AtomicFile file(path);
    return file.open() && file.write(bytes) && file.commit();
}

bool copyRegularFile(const QString& from, const QString& to)
{
    // The source is opened first, so a refused one leaves no temporary file beside the target.
    const int input = openRegularForReading(from);
    if (input < 0)
        return false;
    AtomicFile output(to);
    bool ok = output.open();
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    while (ok) {
        const ssize_t got =
            retrying([&] { return int(::read(input, chunk.data(), chunk.size())); });
        if (got <= 0) {
            // Zero is the end of the file and a success; a negative value is an error, and the
            // uncommitted output is then removed by its destructor.
            ok = got == 0;
            break;
        }
        ok = output.write(chunk.constData(), got);
    }
    ::close(input);
    return ok && output.commit();
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes)
{
    const int fd = openRegularForReading(path);
    if (fd < 0)
        return std::nullopt;
    // The size may change while reading: at most one byte more than allowed tells.
    QByteArray bytes;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    bool ok = true;
    while (ok && bytes.size() <= maxBytes) {
        // With maxBytes at 100000 the first read asks for 65536 bytes and, if it gets them, the
        // next for 34465. Reaching 100001 ends the loop and refuses the file, while one of exactly
        // 100000 ends on a read of zero.
        const qint64 want = std::min<qint64>(chunk.size(), maxBytes + 1 - bytes.size());
        const ssize_t got = ::read(fd, chunk.data(), static_cast<size_t>(want));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            if (!ok)
                qCInfo(lcPlatform) << "reading" << path << "failed:" << std::strerror(errno);
            break;
        }
        bytes.append(chunk.constData(), got);
    }
    ::close(fd);
    if (ok && bytes.size() > maxBytes)
        qCInfo(lcPlatform) << "refused" << path << "as larger than" << maxBytes << "bytes";
    if (!ok || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

bool isRegularFile(const QString& path)
{
    struct stat info {
    };
    return ::stat(encoded(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// For "notes.txt" this gives, for example, ".notes.txt.twz-unfinished-k3x9a0bq".
QString unfinishedName(const QString& name)
{
    return QLatin1Char('.') + name.left(MaxNameInTemporary) + QLatin1String(UnfinishedMark) +
           randomSuffix();
}

bool isUnfinishedFileName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+%1[a-z0-9]{%2}$")
                                                .arg(QRegularExpression::escape(UnfinishedMark))
                                                .arg(SuffixLength));
    return pattern.match(name).hasMatch();
}

bool isUnfinishedWriteName(const QString& name)
{
    static const QRegularExpression libzipSuffix(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    // Chops seven characters, the dot and six more, and tests what remains:
    // "….twz-unfinished-k3x9a0bq.Xy12Zw" passes because the part before ".Xy12Zw" does.
    return isUnfinishedFileName(name) ||
           (libzipSuffix.match(name).hasMatch() && isUnfinishedFileName(name.chopped(7)));
}

void removeUnfinishedFilesIn(const QString& folder)
{
    removeOldFilesIn(folder, isUnfinishedWriteName);
}

void removeUnfinishedFiles(const QString& folder)
{
    removeOldFilesIn(folder, isUnfinishedFileName);
    const QFileInfoList folders =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    // Linked folders are passed over, so nothing outside the folder is touched. An unfinished
    // folder that is still recent is kept, and only its own old unfinished files go.
    for (const QFileInfo& sub : folders) {
        if (sub.isSymLink())
            continue;
        // A gameset unpacked or replaced only in part: the whole folder goes.
        if (isUnfinishedFileName(sub.fileName()) && isOld(sub))
            QDir(sub.filePath()).removeRecursively();
        else
            removeOldFilesIn(sub.filePath(), isUnfinishedFileName);
    }
}

// With the signal ignored, write() returns an error instead, which AtomicFile::write() handles
// like any other failure.
void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace platform
