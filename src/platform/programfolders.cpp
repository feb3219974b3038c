// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfolders.h"

#include "platform/atomicfile.h"
#include "platform/qtfilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <unistd.h>

namespace platform
{
namespace
{

constexpr char PreferencesFile[] = "qorvel.cfg";
constexpr char CategoriesFile[] = "qorvel.ini";

// access() asks the system, so a file system mounted read-only counts as not writable whatever the
// permission bits say.
bool isWritableFolder(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

// These two are copied for the player and never linked, because the player's programs write them
// and a link would lead to the shared file.
bool isPlayersOwnFile(const QString& name)
{
    return name.compare(QLatin1String(PreferencesFile), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String(CategoriesFile), Qt::CaseInsensitive) == 0;
}

bool isInside(const QString& path, const QString& folder)
{
    // The added slash keeps "/usr/share/games2/a" from counting as inside "/usr/share/games". The
    // folder itself is not inside either.
    return path.startsWith(folder + QLatin1Char('/'));
}

// The visible regular files of a folder, links to regular files included.
QFileInfoList filesOf(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files, QDir::Name);
}

// Links that lead into `folder` and nowhere since the file there went.
void removeLinksLeadingNowhere(const QString& in, const QString& folder)
{
    // System is needed here: without it QDir leaves out links that lead nowhere, the very ones
    // looked for.
    const QFileInfoList entries =
        QDir(in).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // symLinkTarget() gives the path even when nothing is there. A broken link of the player's
        // that leads elsewhere stays.
        if (entry.isSymLink() && !entry.exists() && isInside(entry.symLinkTarget(), folder))
            QFile::remove(entry.filePath());
    }
}

// `name` in `folder` made a link to `target`, unless the player has an entry of that name
// (any case); only a link that leads nowhere gives way.
void linkUnlessTaken(const FileSystem& files, const QString& folder, const QString& name,
                     const QString& target)
{
    // The name is matched ignoring case, so a player's "Ding.wav" keeps "ding.wav" from being
    // linked beside it.
    const QString taken = files.resolvedPath(folder + QLatin1Char('/') + name);
    if (!taken.isEmpty()) {
        const QFileInfo entry(taken);
        if (!entry.isSymLink() || entry.exists())
            return;
        QFile::remove(taken);
    }
    // The result is not checked: a link that cannot be made leaves its name free, and the next
    // start tries again.
    QFile::link(target, folder + QLatin1Char('/') + name);
}

void linkFiles(const FileSystem& files, const QString& from, const QString& to)
{
    for (const QFileInfo& file : filesOf(from)) {
        if (!isPlayersOwnFile(file.fileName()))
            linkUnlessTaken(files, to, file.fileName(), file.absoluteFilePath());
    }
}

// A gameset folder made from the shared one holds at least one link into it.
bool isMadeFrom(const QString& playerGameset, const QString& sharedGameset)
{
    const QFileInfoList entries =
        QDir(playerGameset).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    // One link is enough, even one that leads nowhere now, since only its target path is compared.
    return std::any_of(entries.cbegin(), entries.cend(), [&](const QFileInfo& entry) {
        return entry.isSymLink() && isInside(entry.symLinkTarget(), sharedGameset);
    });
}

// The shared sub-folders D that hold a gameset file D.twd.
QStringList bundledGamesets(const FileSystem& files, const QString& shared)
{
    QStringList names;
    for (const QString& name :
         QDir(shared).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (files.exists(shared + '/' + name + '/' + name + QStringLiteral(".twd")))
            names.append(name);
    }
    return names;
}

} // namespace

ProgramFolders locateProgramFolders(const QString& executableFolder, const QString& dataHome)
{
    const QtFileSystem files;
    const ProgramFolders own{executableFolder, {}};
    // Data in a folder that may not be written does not settle it: that folder then becomes the
    // shared one.
    const bool holdsData = files.exists(executableFolder + '/' + PreferencesFile);
    if (holdsData && isWritableFolder(executableFolder))
        return own;
    // From /usr/lib/game this gives share/twindle-zodovovavor under /usr. cleanPath() works on the
    // text alone and follows no links.
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/../../share/") + PlayerFolderName);
    if (!holdsData && !files.exists(installed + '/' + PreferencesFile))
        return own;
    const QString player = QDir::cleanPath(dataHome + '/' + PlayerFolderName);
    const QString canonical = QFileInfo(player).canonicalFilePath();
    // The executable may itself lie in the player's folder, which must not become a copy made from
    // itself. The canonical path is empty while that folder does not exist, hence the first test.
    if (!canonical.isEmpty() && canonical == QFileInfo(executableFolder).canonicalFilePath())
        return own;
    return {player, holdsData ? executableFolder : installed};
}

QString dataHome()
{
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QStringList preparePlayerFolder(const ProgramFolders& folders, const QString& executableFolder)
{
    const QtFileSystem files;
    const QString& player = folders.programFolder;
    const QString& shared = folders.sharedFolder;
    // mkpath() also succeeds when the folder is already there. On failure the empty list reads the
    // same as nothing newly made.
    if (!QDir().mkpath(player))
        return {};

    // A copy that fails leaves the name missing, so the next start tries it again.
    for (const char* name : {PreferencesFile, CategoriesFile}) {
        if (!files.exists(player + '/' + name))
            copyRegularFile(files.pathIn(shared, QLatin1String(name)), player + '/' + name);
    }
    removeLinksLeadingNowhere(player, shared);
    linkFiles(files, shared, player);
    // When the executable's folder is the shared one, the first pass has done it all. Otherwise
    // the shared files come first and win where both folders hold the same name.
    if (QDir(executableFolder) != QDir(shared)) {
        removeLinksLeadingNowhere(player, executableFolder);
        linkFiles(files, executableFolder, player);
    }

    QStringList made;
    for (const QString& name : bundledGamesets(files, shared)) {
        const QString sharedGameset = shared + '/' + name;
        QString gameset = files.resolvedPath(player + '/' + name);
        if (gameset.isEmpty()) {
            // A folder that cannot be made is left out of `made`, and the other gamesets still get
            // their turn.
            if (!QDir(player).mkdir(name))
                continue;
            gameset = player + '/' + name;
            made.append(name);
        } else if (QFileInfo(gameset).isSymLink() || !QFileInfo(gameset).isDir() ||
                   !isMadeFrom(gameset, sharedGameset)) {
            continue; // the player's own folder of that name
        }
        // This must come after isMadeFrom(): if an upgrade renamed every file, the dead links are
        // the only sign that the folder was made from the shared one.
        removeLinksLeadingNowhere(gameset, sharedGameset);
        linkFiles(files, sharedGameset, gameset);
    }
    return made;
}

QString preparedProgramFolder(const QString& executableFolder, const QString& dataHome,
                              const CategoryOffer& offer)
{
    const ProgramFolders folders = locateProgramFolders(executableFolder, dataHome);
    // With no shared folder the program folder holds everything itself, so nothing is linked and
    // `offer` is not called.
    if (folders.sharedFolder.isEmpty())
        return folders.programFolder;
    const QStringList made = preparePlayerFolder(folders, executableFolder);
    // `offer` may be empty, and calling an empty std::function throws. It runs only for new
    // folders, so a later start does not offer the same gamesets again.
    if (!made.isEmpty() && offer) {
        const QtFileSystem files;
        // pathIn() finds each index under any case of its name, and gives the plain path where
        // there is none yet.
        offer(files.pathIn(folders.sharedFolder, QLatin1String(CategoriesFile)),
              files.pathIn(folders.programFolder, QLatin1String(CategoriesFile)), made);
    }
    return folders.programFolder;
}

} // namespace platform
