// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfolders.h"

#include "platform/atomicfile.h"
#include "platform/messageboxes.h"
#include "platform/newfolder.h"
#include "platform/platformlog.h"
#include "platform/qtfilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{

// Decides which folder the programs use and, for a shared installation, fills a folder for the
// player from the shared data. preparedProgramFolder() locates the folders first; an empty
// sharedFolder ends it there, otherwise preparePlayerFolder() makes the folder, copies the
// settings files, links the rest and then updates the gamesets. No record is kept of what was
// linked: whether an entry is a link, and where it leads, tells it from the player's own, so the
// steps can run again on a folder made earlier.
constexpr char PreferencesFile[] = "qorvel.cfg";
constexpr char CategoriesFile[] = "qorvel.ini";

bool isWritableFolder(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

bool isPlayersOwnFile(const QString& name)
{
    return name.compare(QLatin1String(PreferencesFile), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String(CategoriesFile), Qt::CaseInsensitive) == 0;
}

// A comparison of the text alone. The added slash keeps "/data/games2/a" from passing as inside
// "/data/games", and the folder itself does not count as inside.
bool isInside(const QString& path, const QString& folder)
{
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
    // Qt lists a link that leads nowhere only with QDir::System, so without that flag the very
    // entries sought here would be missed.
    const QFileInfoList entries =
        QDir(in).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() && !entry.exists() && isInside(entry.symLinkTarget(), folder))
            QFile::remove(entry.filePath());
    }
}

// `name` in `folder` made a link to `target`, unless the player has an entry of that name
// (any case); only a link that leads nowhere gives way.
void linkUnlessTaken(const FileSystem& files, const QString& folder, const QString& name,
                     const QString& target)
{
    const QString taken = files.resolvedPath(folder + QLatin1Char('/') + name);
    if (!taken.isEmpty()) {
        const QFileInfo entry(taken);
        // exists() follows the link, so real entries and working links stay, and only a dead link
        // goes on to be replaced.
        if (!entry.isSymLink() || entry.exists())
            return;
        QFile::remove(taken);
    }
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
    // A dead link counts too, since its target is compared as text: a folder is still recognised
    // after an upgrade dropped the files it links to.
    return std::any_of(entries.cbegin(), entries.cend(), [&](const QFileInfo& entry) {
        return entry.isSymLink() && isInside(entry.symLinkTarget(), sharedGameset);
    });
}

// The gameset folders of `source` (sub-folders D holding D.twd) that its category index names.
QStringList offeredGamesets(const FileSystem& files, const QString& source,
                            const CategoryKeeper& categories)
{
    const QStringList named =
        categories.named ? categories.named(files.pathIn(source, QLatin1String(CategoriesFile)))
                         : QStringList();
    QStringList names;
    for (const QString& name :
         QDir(source).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (named.contains(name, Qt::CaseInsensitive) &&
            files.exists(source + '/' + name + '/' + name + QStringLiteral(".twd")))
            names.append(name);
    }
    return names;
}

QString systemReason(int error)
{
    // An error of 0 becomes EIO, because callers take an empty text for success and a failure must
    // carry a reason that reads as one.
    return QString::fromLocal8Bit(std::strerror(error ? error : EIO));
}

bool isFolder(const QByteArray& path, struct stat& entry)
{
    return ::stat(path.constData(), &entry) == 0 && S_ISDIR(entry.st_mode);
}

// Makes `path` and its missing parents, readable by the player alone as the desktop's data
// folders are meant to be; the system's reason when it cannot.
QString makePrivateFolders(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat entry {
    };
    if (::stat(encoded.constData(), &entry) == 0)
        return S_ISDIR(entry.st_mode) ? QString() : systemReason(ENOTDIR);
    if (errno != ENOENT)
        return systemReason(errno);
    // Parents come first: for "/home/p/.local/share/x" with ".local" missing, the calls climb to
    // "/home/p", which exists, and the folders are made on the way back. The root is its own
    // parent, which ends the recursion.
    const QString parent = QFileInfo(path).path();
    if (parent != path) {
        const QString failed = makePrivateFolders(parent);
        if (!failed.isEmpty())
            return failed;
    }
    // EEXIST is let through because another program may have made the folder since the stat()
    // above; the check below then rejects what is not a folder, such as a dead link of that name.
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return systemReason(errno);
    return isFolder(encoded, entry) ? QString() : systemReason(ENOTDIR);
}

// The player's folder made, or one made before by an older version closed to other users.
QString makePlayerFolder(const QString& player)
{
    const QString failed = makePrivateFolders(player);
    if (!failed.isEmpty())
        return failed;
    const QByteArray encoded = QFile::encodeName(player);
    struct stat entry {
    };
    // Mode 0755 has bits in 077 and becomes 0700; the owner's own bits stay as they are. A folder
    // that belongs to another user is left alone.
    if (isFolder(encoded, entry) && (entry.st_mode & 077) && entry.st_uid == ::geteuid())
        ::chmod(encoded.constData(), entry.st_mode & 07700);
    return {};
}

// The folder of `sources` that every entry of `playerGameset` links into; empty when the player
// has a file of their own there, or the links lead elsewhere.
QString madeOnlyFrom(const QString& playerGameset, const QStringList& sources)
{
    // Hidden entries are listed too, so that a hidden file of the player's marks the folder as
    // theirs and saves it from removal.
    const QFileInfoList entries = QDir(playerGameset).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QString from;
    for (const QFileInfo& entry : entries) {
        if (!entry.isSymLink())
            return {};
        const QString target = QFileInfo(entry.symLinkTarget()).path();
        if (!from.isEmpty() && target != from)
            return {};
        from = target;
    }
    // `from` is a gameset's folder, so its parent must be a source: links into "/s/Alpha" give
    // "/s", looked up in `sources`. With no entries `from` is empty, and so is the answer.
    return sources.contains(QFileInfo(from).path()) ? from : QString();
}

// Removes the player's gameset folders made from a gameset that is gone, and gives the names
// of those removed; a folder holding a file of the player's own stays without the dead links.
QStringList removeGoneGamesets(const FileSystem& files, const QString& player,
                               const QStringList& sources)
{
    QStringList removed;
    for (const QFileInfo& folder : QDir(player).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The folders made here are real ones, so a link is the player's; going on would change
        // what lies behind it.
        if (folder.isSymLink())
            continue;
        const QString path = folder.absoluteFilePath();
        const QString from = madeOnlyFrom(path, sources);
        if (!from.isEmpty()) {
            const QString gamesetFile = from + '/' + QFileInfo(from).fileName() + ".twd";
            // A name is reported only when its folder was removed, since the caller withdraws the
            // category of each name reported. A folder whose gameset still exists is left to
            // linkGamesets().
            if (!files.exists(gamesetFile) && removeFolder(path))
                removed.append(folder.fileName());
            continue;
        }
        for (const QString& source : sources)
            removeLinksLeadingNowhere(path, source + '/' + folder.fileName());
    }
    return removed;
}

// Links the gamesets of `source` into the player's folder; the names of the folders made.
QStringList linkGamesets(const FileSystem& files, const QString& source, const QString& player,
                         const CategoryKeeper& categories)
{
    QStringList made;
    for (const QString& name : offeredGamesets(files, source, categories)) {
        const QString sourceGameset = source + '/' + name;
        QString gameset = files.resolvedPath(player + '/' + name);
        if (gameset.isEmpty()) {
            if (!QDir(player).mkdir(name))
                continue;
            gameset = player + '/' + name;
            // Only a folder made in this run is reported, so its category is not offered again at
            // later starts while the folder stays.
            made.append(name);
        } else if (QFileInfo(gameset).isSymLink() || !QFileInfo(gameset).isDir() ||
                   !isMadeFrom(gameset, sourceGameset)) {
            continue; // the player's own folder of that name
        }
        removeLinksLeadingNowhere(gameset, sourceGameset);
        linkFiles(files, sourceGameset, gameset);
    }
    return made;
}

} // namespace

ProgramFolders locateProgramFolders(const QString& executableFolder, const QString& dataHome,
                                    const QString& siteFolder)
{
    const QtFileSystem files;
    const ProgramFolders own{executableFolder, {}, {}};
    const bool holdsData = files.exists(executableFolder + '/' + PreferencesFile);
    if (holdsData && isWritableFolder(executableFolder))
        return own;
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/../../share/") + PlayerFolderName);
    if (!holdsData && !files.exists(installed + '/' + PreferencesFile))
        return own;
    const QString player = QDir::cleanPath(dataHome + '/' + PlayerFolderName);
    const QString canonical = QFileInfo(player).canonicalFilePath();
    // A program run from the player's folder itself uses it as it is, or the folder would be
    // prepared from itself. A missing folder has an empty canonical path, which must not count as
    // a match.
    if (!canonical.isEmpty() && canonical == QFileInfo(executableFolder).canonicalFilePath())
        return own;
    const QString shared = holdsData ? executableFolder : installed;
    // Two missing folders both have an empty canonical path and would compare equal, so the shared
    // one must also exist. When they are the same, the site folder is dropped and its gamesets are
    // not handled twice.
    const bool siteIsShared = QFileInfo(siteFolder).canonicalFilePath() ==
                                  QFileInfo(shared).canonicalFilePath() &&
                              QFileInfo::exists(shared);
    return {player, shared, siteIsShared ? QString() : QDir::cleanPath(siteFolder)};
}

QString dataHome()
{
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString preparePlayerFolder(const ProgramFolders& folders, const QString& executableFolder,
                            const CategoryKeeper& categories)
{
    const QtFileSystem files;
    const QString& player = folders.programFolder;
    const QString& shared = folders.sharedFolder;
    const QString failed = makePlayerFolder(player);
    if (!failed.isEmpty())
        return failed;

    // The index must be in place before the gameset steps below, which have categories withdrawn
    // from it and offered to it.
    for (const char* name : {PreferencesFile, CategoriesFile}) {
        if (!files.exists(player + '/' + name) &&
            !copyRegularFile(files.pathIn(shared, QLatin1String(name)), player + '/' + name))
            return systemReason(errno);
    }
    removeLinksLeadingNowhere(player, shared);
    linkFiles(files, shared, player);
    if (QDir(executableFolder) != QDir(shared)) {
        removeLinksLeadingNowhere(player, executableFolder);
        linkFiles(files, executableFolder, player);
    }

    // The order matters for a new gameset found in both: the shared folder makes the player's
    // folder first, and linkGamesets() then passes over the site's, as no link leads there.
    QStringList sources{shared};
    if (!folders.siteFolder.isEmpty())
        sources.append(folders.siteFolder);
    const QString playerIndex = files.pathIn(player, QLatin1String(CategoriesFile));
    // Removal comes before linking, so that a gameset that moved from the shared to the site
    // folder loses its old folder here and gets a new one in the same run.
    const QStringList removed = removeGoneGamesets(files, player, sources);
    if (!removed.isEmpty() && categories.withdraw)
        categories.withdraw(playerIndex, removed);
    for (const QString& source : sources) {
        const QStringList made = linkGamesets(files, source, player, categories);
        if (!made.isEmpty() && categories.offer)
            categories.offer(files.pathIn(source, QLatin1String(CategoriesFile)), playerIndex,
                             made);
    }
    return {};
}

PreparedFolder preparedProgramFolder(const QString& executableFolder, const QString& dataHome,
                                     const CategoryKeeper& categories, const QString& siteFolder)
{
    const ProgramFolders folders = locateProgramFolders(executableFolder, dataHome, siteFolder);
    if (folders.sharedFolder.isEmpty())
        return {folders.programFolder, {}};
    return {folders.programFolder, preparePlayerFolder(folders, executableFolder, categories)};
}

QString pathForPlayer(const QString& path)
{
    const QString home = QDir::homePath();
    // With the home "/home/p", "/home/p/games" reads "~/games", while "/home/p2/games" stays
    // whole.
    if (home != QLatin1String("/") && isInside(path, home))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

void reportFolderNotMade(MessageBoxes& messages, const PreparedFolder& folder,
                         const QString& title)
{
    // Both values go in through one arg() call, so a "%2" in the path is not taken for the place
    // of the reason.
    const QString text =
        FolderNotMade.translated().arg(pathForPlayer(folder.programFolder), folder.failure);
    qCWarning(lcPlatform).noquote() << text;
    messages.error(text, title);
}

} // namespace platform
