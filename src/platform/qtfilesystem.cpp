// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtfilesystem.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform
{
namespace
{

// "*" matches any run of characters; everything else stands for itself. "*.*" and an empty
// pattern match every name, dots or none, as on the systems the gamesets come from.
QRegularExpression wildcardExpression(const QString& pattern)
{
    if (pattern.isEmpty() || pattern == QLatin1String("*.*"))
        return QRegularExpression(QStringLiteral(".*"),
                                  QRegularExpression::DotMatchesEverythingOption);
    // As on the systems that gamesets come from, a trailing ".*" also matches a name without
    // any dot there: "blank*.*" lists "blankgif".
    const bool anyEnding = pattern.endsWith(QLatin1String(".*"));
    // For "blank*.*" the stem is "blank*", its pieces are "blank" and "", and the expression
    // becomes "blank.*(\..*)?", so the dot and what follows it are optional.
    const QString stem = anyEnding ? pattern.chopped(2) : pattern;
    QString expression;
    const QStringList pieces = stem.split(QLatin1Char('*'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            expression += QLatin1String(".*");
        // Escaped, so that a "?", "[" or "." in the pattern matches only itself.
        expression += QRegularExpression::escape(pieces[i]);
    }
    if (anyEnding)
        expression += QLatin1String("(\\..*)?");
    // Anchored at both ends: "*.gif" must cover the whole name and does not match "a.gif.bak".
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

// The child of `folder` named `name`, exact spelling first, else the first one equal but for case.
QString childNamed(const QString& folder, const QString& name)
{
    // Only the root ends in "/" on the walk in resolvedPath(); adding another there would give
    // "//name".
    const QString exact = folder.endsWith(QLatin1Char('/')) ? folder + name : folder + '/' + name;
    // exists() follows links and is false for a link whose target is gone; the second test still
    // finds the link itself.
    if (QFileInfo::exists(exact) || QFileInfo(exact).isSymLink())
        return exact;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The iterator does not sort, so when several names differ only in case, the one the file
    // system lists first wins.
    while (entries.hasNext()) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entries.filePath();
    }
    return {};
}

// Names with a leading dot are left out whatever their kind, which is why findEntries() adds "."
// and ".." itself. A link counts as what it points to, so one without a target is neither folder
// nor file and is dropped.
bool isListable(const QFileInfo& info, EntryKinds kinds)
{
    if (info.fileName().startsWith(QLatin1Char('.')))
        return false;
    if (info.isDir())
        return kinds == EntryKinds::FilesAndFolders;
    return info.isFile();
}

} // namespace

// Finds the folder whatever its case and returns bare names, not paths, in the file system's own
// order. A missing folder and one without matches both give an empty list.
QStringList QtFileSystem::findEntries(const QString& folder, const QString& pattern,
                                      EntryKinds kinds) const
{
    const QString dir = resolvedPath(folder);
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return {};
    const QRegularExpression matcher = wildcardExpression(pattern);
    QStringList names;
    if (kinds == EntryKinds::FilesAndFolders) {
        // The two go through the matcher like other names: "*" lists both, "*.gif" neither.
        for (const QString& dot : {QStringLiteral("."), QStringLiteral("..")}) {
            if (matcher.match(dot).hasMatch())
                names.append(dot);
        }
    }
    QDirIterator entries(dir,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo info = entries.fileInfo();
        if (isListable(info, kinds) && matcher.match(info.fileName()).hasMatch())
            names.append(info.fileName());
    }
    return names;
}

// Looks at the path exactly as spelled, without the search by resolvedPath(). A broken link has
// isLink set but exists false and an empty canonicalPath.
EntryInfo QtFileSystem::entryInfo(const QString& path) const
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    EntryInfo entry;
    entry.exists = info.exists();
    entry.isLink = info.isSymLink();
    entry.isFolder = info.isDir();
    // Listing a folder needs read permission, entering it execute permission.
    entry.canOpen = entry.isFolder && info.isReadable() && info.isExecutable();
    // The owner's permission bit decides, as in deleteFile(), not whether this process could
    // write. Without the exists test a missing file would count as protected.
    entry.isWriteProtected = entry.exists && !info.permissions().testFlag(QFileDevice::WriteOwner);
    entry.canonicalPath = info.canonicalFilePath();
    entry.size = info.isFile() ? info.size() : 0;
    return entry;
}

QStringList QtFileSystem::subFolders(const QString& folder) const
{
    // QDir takes an empty path for the current directory, whose folders would be listed instead.
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// Tries the path as spelled, then walks down from the root and corrects the case of one name at a
// time: "/Games/Cards" may become "/games", then "/games/cards". The walk never goes back to try a
// second folder that also matches.
QString QtFileSystem::resolvedPath(const QString& path) const
{
    if (path.isEmpty())
        return {};
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo::exists(absolute))
        return absolute;
    QString resolved = QStringLiteral("/");
    for (const QString& name : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        resolved = childNamed(resolved, name);
        if (resolved.isEmpty())
            return {};
    }
    return resolved;
}

bool QtFileSystem::exists(const QString& path) const
{
    // Also true for a link without a target, since childNamed() accepts one.
    return !resolvedPath(path).isEmpty();
}

bool QtFileSystem::createFolder(const QString& path)
{
    // A name that differs only in case counts as taken, so "Data" is not made beside "data".
    if (exists(path))
        return false;
    const QFileInfo target(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // Only the last folder of the path is made; its parent must be there already, in whatever
    // case.
    const QString parent = resolvedPath(target.path());
    return !parent.isEmpty() && QDir(parent).mkdir(target.fileName());
}

// A file without its owner's write permission counts as read-only and stays, whoever asks.
bool QtFileSystem::deleteFile(const QString& path)
{
    // A path not found resolves to an empty one, which is no file. For a link, the checks look at
    // its target, while remove() takes away only the link.
    const QFileInfo file(resolvedPath(path));
    if (!file.isFile() || !file.permissions().testFlag(QFileDevice::WriteOwner))
        return false;
    return QFile::remove(file.filePath());
}

// The copy goes to a temporary file that replaces `to` only once it is complete.
bool QtFileSystem::copyFile(const QString& from, const QString& to)
{
    const QString source = resolvedPath(from);
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return false;
    // The target may not exist yet, so only its parent is resolved.
    const QFileInfo target(QDir::cleanPath(QFileInfo(to).absoluteFilePath()));
    const QString parent = resolvedPath(target.path());
    if (parent.isEmpty())
        return false;
    // An existing file keeps its spelling: copying to "SAVE.DAT" replaces "save.dat" instead of
    // adding a second file.
    QString destination = childNamed(parent, target.fileName());
    if (destination.isEmpty())
        destination = parent + '/' + target.fileName();
    else if (QFileInfo(destination).isDir())
        return false;

    return copyRegularFile(source, destination);
}

} // namespace platform
