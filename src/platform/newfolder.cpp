// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/newfolder.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

} // namespace

QString makeUnfinishedFolder(const QString& parent, const QString& stem)
{
    // mkdir() both tests and claims the name, so two programs cannot get the same folder. Only
    // EEXIST leads to another name.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString path = parent + QLatin1Char('/') + unfinishedName(stem);
        if (::mkdir(encoded(path).constData(), 0777) == 0)
            return path;
        if (errno != EEXIST)
            break;
    }
    return {};
}

bool putFolderInPlace(const QString& fresh, const QString& destination)
{
    const QByteArray from = encoded(fresh);
    const QByteArray to = encoded(destination);
    // A plain rename would silently replace an empty folder; with RENAME_NOREPLACE a taken name
    // gives EEXIST, and the cases below decide.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        syncFolder(QFileInfo(destination).path());
        return true;
    }
    if (errno != EEXIST)
        return false;
    struct stat info {
    };
    // lstat() looks at the entry itself, so a link to a folder is refused like a file and never
    // exchanged.
    if (::lstat(to.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) != 0)
        return false;
    // The parent is synced before the old content is removed, so that the exchange comes first on
    // disk too.
    syncFolder(QFileInfo(destination).path());
    // `fresh` now names the old folder; a failure to remove it leaves an unfinished folder
    // for the next start's clean-up, never a half-replaced gameset.
    removeFolder(fresh);
    return true;
}

bool shareFiles(const QString& from, const QString& into)
{
    const QFileInfoList files =
        QDir(from).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        if (isUnfinishedFileName(file.fileName()))
            continue;
        const QString to = into + QLatin1Char('/') + file.fileName();
        // link() never replaces an entry, so a name already taken in `into` also ends up at
        // copyRegularFile(). A failure stops the loop and leaves the files shared so far in
        // `into`.
        if (::link(encoded(file.filePath()).constData(), encoded(to).constData()) != 0 &&
            !copyRegularFile(file.filePath(), to))
            return false;
    }
    return true;
}

bool putFolderInPlaceKeepingFolders(const QString& fresh, const QString& destination)
{
    const QFileInfo old(destination);
    QStringList moved;
    bool carried = true;
    // With no real folder at the destination nothing moves, and putFolderInPlace() alone decides
    // what happens.
    if (old.isDir() && !old.isSymLink()) {
        const QStringList folders =
            QDir(destination).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& folder : folders) {
            const QString into = fresh + QLatin1Char('/') + folder;
            // The second test catches a link that leads nowhere, for which exists() is false.
            if (QFileInfo::exists(into) || QFileInfo(into).isSymLink())
                continue;
            carried = QDir().rename(destination + QLatin1Char('/') + folder, into);
            if (!carried)
                break;
            // Noted only after its rename succeeded: if the second of three folders fails, just
            // the first goes back and the third was never touched.
            moved << folder;
        }
    }
    if (carried && putFolderInPlace(fresh, destination))
        return true;
    // A failed putFolderInPlace() has exchanged nothing, so both paths still mean what they did
    // when the folders moved.
    for (const QString& folder : moved)
        QDir().rename(fresh + QLatin1Char('/') + folder, destination + QLatin1Char('/') + folder);
    return false;
}

bool removeFolder(const QString& path)
{
    const QFileInfo info(path);
    // isDir() is also true for a link to a folder, and removeRecursively() would then empty the
    // folder it leads to.
    if (info.isSymLink() || !info.isDir())
        return false;
    return QDir(path).removeRecursively();
}

} // namespace platform
