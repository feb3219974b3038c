/*
 * Builds the new folder under a temporary name beside the old one and puts it in place by renames,
 * so the two lie in one parent folder. open() comes first: it makes the temporary folder and fills
 * it with the old folder's files. commit() then moves in the sub-folders and swaps. Both work
 * through m_temporary, which names the folder that discard() is to remove: the new one until the
 * swap, the old one after it.
 */
#include "platform/atomicfolder.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{

constexpr char UnfinishedMark[] = ".twz-installing-";
constexpr int SuffixLength = 8;
// Keeps the temporary name short for a long target: a name of 100 letters gives a dot, 80 letters,
// 16 characters of mark and 8 of suffix, 105 in all. The cut counts QString characters, not
// encoded bytes.
constexpr int MaxNameInTemporary = 80;

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString temporaryNameBeside(const QFileInfo& target)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QLatin1Char('.') + target.fileName().left(MaxNameInTemporary) +
                   QLatin1String(UnfinishedMark);
    // bounded(36) gives 0 to 35, the indexes of the 36 letters and digits. A change of alphabet or
    // length must also be made in the pattern of isUnfinishedFolderName().
    for (int i = 0; i < SuffixLength; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(36)]);
    return target.path() + QLatin1Char('/') + name;
}

bool isRealFolder(const QString& path)
{
    // isDir() follows a link, so a link to a folder passes it and has to be ruled out separately.
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// A hard link where the file system allows one, else a copy.
bool shareFile(const QString& from, const QString& to)
{
    return ::link(encoded(from).constData(), encoded(to).constData()) == 0 ||
           copyRegularFile(from, to);
}

bool renamePath(const QString& from, const QString& to)
{
    return ::rename(encoded(from).constData(), encoded(to).constData()) == 0;
}

// Asks the system to put a finished rename on disk. Failure is ignored, as the rename has already
// taken effect.
void syncFolder(const QString& folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

AtomicFolder::AtomicFolder(QString path) : m_path(std::move(path)) {}

AtomicFolder::~AtomicFolder()
{
    discard();
}

bool AtomicFolder::open()
{
    const QFileInfo target(m_path);
    if (target.exists() && !isRealFolder(m_path))
        return false;
    // mkdir() tests and claims the name in one step. Only a name already taken is worth another
    // try; any other error would meet the next name too.
    for (int attempt = 0; attempt < 16 && m_temporary.isEmpty(); ++attempt) {
        const QString candidate = temporaryNameBeside(target);
        if (::mkdir(encoded(candidate).constData(), 0777) == 0)
            m_temporary = candidate;
        else if (errno != EEXIST)
            return false;
    }
    if (m_temporary.isEmpty())
        return false;
    if (!carryFiles()) {
        discard();
        return false;
    }
    return true;
}

bool AtomicFolder::carryFiles() const
{
    if (!QFileInfo::exists(m_path))
        return true;
    // System adds links that lead nowhere and special files, which Files alone leaves out.
    const QFileInfoList files =
        QDir(m_path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        if (isUnfinishedFileName(file.fileName()))
            continue;
        // A hard link shares its content with the old file. Whoever changes a file in the new
        // folder must put another file in its place, since writing into it would change the old
        // folder too.
        if (!shareFile(file.filePath(), m_temporary + QLatin1Char('/') + file.fileName()))
            return false;
    }
    return true;
}

bool AtomicFolder::commit()
{
    if (m_temporary.isEmpty())
        return false;
    QStringList moved;
    if (carryFolders(moved) && swapIn())
        return true;
    for (const QString& folder : moved) {
        // A folder that cannot go back stays where it is, never removed with the new folder.
        if (!renamePath(m_temporary + QLatin1Char('/') + folder, m_path + QLatin1Char('/') + folder))
            m_temporary.clear();
    }
    discard();
    return false;
}

// Sub-folders move over only at the swap, so that a failure before never takes them away.
bool AtomicFolder::carryFolders(QStringList& moved) const
{
    if (!QFileInfo::exists(m_path))
        return true;
    const QStringList folders =
        QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& folder : folders) {
        const QString into = m_temporary + QLatin1Char('/') + folder;
        // exists() follows links and is false for one that leads nowhere, yet that name is taken
        // as well. What the new folder already has wins over the old sub-folder.
        if (QFileInfo::exists(into) || QFileInfo(into).isSymLink())
            continue;
        if (!renamePath(m_path + QLatin1Char('/') + folder, into))
            return false;
        moved << folder;
    }
    return true;
}

// Atomic where the file system can exchange two names; else the old folder steps aside under
// a temporary name for the moment of the rename and comes back if the rename fails.
bool AtomicFolder::swapIn()
{
    const QString parent = QFileInfo(m_path).path();
    if (!QFileInfo::exists(m_path)) {
        if (!renamePath(m_temporary, m_path))
            return false;
        m_temporary.clear();
        syncFolder(parent);
        return true;
    }
    // The exchange leaves no moment without a folder at m_path. EINVAL and ENOSYS mean that it is
    // not supported here, so two renames take its place; other errors would stop those as well.
    if (::renameat2(AT_FDCWD, encoded(m_temporary).constData(), AT_FDCWD,
                    encoded(m_path).constData(), RENAME_EXCHANGE) != 0) {
        if (errno != EINVAL && errno != ENOSYS)
            return false;
        // A second name is needed because m_temporary still holds the new folder.
        const QString aside = temporaryNameBeside(QFileInfo(m_path));
        if (!renamePath(m_path, aside))
            return false;
        if (!renamePath(m_temporary, m_path)) {
            renamePath(aside, m_path);
            return false;
        }
        m_temporary = aside;
    }
    // The temporary name now holds the old folder.
    syncFolder(parent);
    // The old folder's sub-folders have moved out by now, so this removes only what the new folder
    // replaced. The result stays true even if some of it cannot be removed.
    discard();
    return true;
}

void AtomicFolder::discard()
{
    if (!m_temporary.isEmpty() && isRealFolder(m_temporary))
        QDir(m_temporary).removeRecursively();
    // Clearing the name makes a second call do nothing, as when the destructor runs after
    // commit().
    m_temporary.clear();
}

bool isUnfinishedFolderName(const QString& name)
{
    // ".maps.twz-installing-a1b2c3d4" matches; ".twz-installing-a1b2c3d4" does not, as at least
    // one character must stand between the first dot and the mark.
    static const QRegularExpression pattern(QStringLiteral("^\\..+%1[a-z0-9]{%2}$")
                                                .arg(QRegularExpression::escape(UnfinishedMark))
                                                .arg(SuffixLength));
    return pattern.match(name).hasMatch();
}

} // namespace platform
