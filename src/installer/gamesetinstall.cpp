// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/gamesetinstall.h"

#include "installer/archivemessage.h"
#include "installer/gamesetlist.h"
#include "installer/installertexts.h"
#include "platform/filesystem.h"
#include "platform/messageboxes.h"
#include "platform/newfolder.h"
#include "records/categories.h"
#include "records/gameset.h"
#include "records/gamesetarchive.h"
#include "records/recordfile.h"

#include <algorithm>

namespace installer
{

GamesetInstall::GamesetInstall(platform::FileSystem& files, platform::MessageBoxes& messages,
                               QString programFolder)
    : m_files(files), m_messages(messages), m_programFolder(std::move(programFolder))
{
}

bool GamesetInstall::InstallGamesets(const QString& source, const GamesetList& list)
{
    const auto copies = planCopies(source, list);
    if (!copies)
        return false;
    for (const GamesetCopy& copy : *copies) {
        if (!copyGameset(source, copy))
            return false;
    }
    status(texts::StatusDoneCopying);
    m_renamed.clear();
    QList<std::pair<QString, QString>> ticked;
    for (int k = 1; k <= list.GamesetCount(); ++k) {
        if (list.GamesetSelected(k) == 1)
            ticked.append({list.GamesetTitles(k), list.GamesetNames(k)});
    }
    if (!recordCategories(ticked))
        return fail(texts::IndexError);
    status(installedStatus());
    return true;
}

bool GamesetInstall::checkGamesets(const QString& source, const GamesetList& list)
{
    return planCopies(source, list).has_value();
}

std::optional<QList<GamesetInstall::GamesetCopy>>
GamesetInstall::planCopies(const QString& source, const GamesetList& list)
{
    QList<GamesetCopy> copies;
    for (int k = 1; k <= list.GamesetCount(); ++k) {
        if (list.GamesetSelected(k) != 1)
            continue;
        const QString& name = list.GamesetNames(k);
        if (const QString refusal = nameRefusal(name, list.GamesetTitles(k)); !refusal.isEmpty()) {
            fail(refusal);
            return std::nullopt;
        }
        GamesetCopy copy{name, {}, isSameFolder(m_programFolder + '/' + name, source)};
        if (!copy.sameFolder && (!findEntries(source, copy) || !checkSizes(source, copy)))
            return std::nullopt;
        copies.append(copy);
    }
    return copies;
}

// The gameset file and the media files its items name, as the folder lists them. A source
// that is gone (a disc ejected after the scan) or no longer holds the gameset fails here.
bool GamesetInstall::findEntries(const QString& source, GamesetCopy& copy)
{
    QStringList names;
    if (!listEntries(source, names) || !holdsGamesetFile(names, copy.name))
        return fail(texts::CopyError);
    const QString gamesetFile = m_files.resolvedIn(source, copy.name + QStringLiteral(".twd"));
    const auto bytes = records::readWholeFile(gamesetFile);
    if (!bytes)
        return fail(texts::CopyError);
    QStringList wanted{gamesetFile.section(u'/', -1)};
    if (const auto content = records::decodeGameset(*bytes)) {
        for (const QString& media : records::mediaFileNames(*content)) {
            // A name the board would not follow is not copied either; a file that is missing
            // is left to the check before play.
            const QString found =
                records::isPlainFileName(media) ? m_files.resolvedIn(source, media) : QString();
            if (!found.isEmpty())
                wanted.append(found.section(u'/', -1));
        }
    }
    names.removeIf([&](const QString& entry) { return !wanted.contains(entry); });
    copy.entries = names;
    return true;
}

// The bounds of a gameset shared as one file hold for a folder too, by the sizes its files
// state: a sparse file of gigabytes is refused before anything is copied.
bool GamesetInstall::checkSizes(const QString& source, const GamesetCopy& copy)
{
    const records::ArchiveLimits limits;
    const QString folder = m_files.resolvedPath(source);
    qint64 total = 0;
    for (const QString& entry : copy.entries) {
        const platform::EntryInfo info = m_files.entryInfo(folder + u'/' + entry);
        if (info.isFolder)
            return fail(texts::CopyError);
        total += info.size;
        if (info.size > limits.maxEntryBytes || total > limits.maxTotalBytes)
            return fail(
                QString(texts::FolderTooLarge).arg(copy.name + QStringLiteral(".twd"), entry));
    }
    return true;
}

ArchiveInstall GamesetInstall::InstallArchive(records::GamesetArchive& archive, const QString& path)
{
    const QString name = archive.name();
    if (const QString refusal = nameRefusal(name, records::displayText(archive.title()));
        !refusal.isEmpty()) {
        fail(refusal);
        return ArchiveInstall::Failed;
    }
    const QString destination = m_files.pathIn(m_programFolder, name);
    if (m_files.exists(destination)) {
        // A file of the program folder by that name (a program, qorvel.ini) is no gameset
        // folder to replace.
        const platform::EntryInfo there = m_files.entryInfo(destination);
        if (there.isLink || !there.isFolder) {
            fail(texts::CopyError);
            return ArchiveInstall::Failed;
        }
        if (!m_messages.askYesNo(QString(texts::AskReplaceFolder).arg(destination),
                                 texts::ProgramTitle))
            return ArchiveInstall::Declined;
    }
    if (!unpackArchive(archive, path, destination))
        return ArchiveInstall::Failed;
    status(texts::StatusDoneCopying);
    m_renamed.clear();
    if (!recordCategories({{records::displayText(archive.title()), name}})) {
        fail(texts::IndexError);
        return ArchiveInstall::Failed;
    }
    status(installedStatus());
    return ArchiveInstall::Installed;
}

bool GamesetInstall::unpackArchive(records::GamesetArchive& archive, const QString& path,
                                   const QString& destination)
{
    status(QString(texts::StatusUnpacking).arg(path, destination));
    records::ArchiveProblem problem;
    const QString unpacked = archive.unpackInto(m_programFolder, problem);
    if (unpacked.isEmpty()) {
        m_messages.error(archiveMessage(problem, path), texts::ErrorTitle);
        return false;
    }
    if (!platform::putFolderInPlace(unpacked, destination)) {
        platform::removeFolder(unpacked);
        return fail(texts::CopyError);
    }
    return true;
}

bool GamesetInstall::copyGameset(const QString& source, const GamesetCopy& copy)
{
    if (copy.sameFolder) {
        m_messages.information(texts::SameFolder, texts::SameFolderTitle);
        return true;
    }
    const QString destination = m_programFolder + '/' + copy.name;
    return installFolder(destination, [&](const QString& staged) {
        return deleteExisting(destination, staged, copy.entries) &&
               copyEntries(source, destination, staged, copy.entries) &&
               replaceGamesetFile(source, staged, copy.name);
    });
}

bool GamesetInstall::installFolder(const QString& destination,
                                   const std::function<bool(const QString& staged)>& fill)
{
    // An installed folder keeps the spelling it has.
    const QString installed = m_files.resolvedPath(destination);
    const QString target = installed.isEmpty() ? destination : installed;
    if (!installed.isEmpty() && !m_files.entryInfo(installed).isFolder)
        return fail(texts::CopyError);
    const QString staged =
        platform::makeUnfinishedFolder(m_programFolder, target.section(u'/', -1));
    if (staged.isEmpty())
        return fail(texts::CopyError);
    if (!installed.isEmpty() && !platform::shareFiles(installed, staged)) {
        platform::removeFolder(staged);
        return fail(texts::CopyError);
    }
    const bool filled = fill(staged);
    if (filled && platform::putFolderInPlaceKeepingFolders(staged, target))
        return true;
    platform::removeFolder(staged);
    return filled ? fail(texts::CopyError) : false;
}

// The status names the installed folder's files; what is deleted is their share in the new one.
bool GamesetInstall::deleteExisting(const QString& destination, const QString& staged,
                                    const QStringList& names)
{
    for (const QString& entry : names) {
        const QString target = destination + '/' + entry;
        if (!m_files.exists(target))
            continue;
        status(QString(texts::StatusDeleting).arg(target));
        if (!m_files.deleteFile(staged + '/' + entry))
            return fail(texts::ReplaceError);
    }
    return true;
}

bool GamesetInstall::copyEntries(const QString& source, const QString& destination,
                                 const QString& staged, const QStringList& names)
{
    for (const QString& entry : names) {
        const QString from = source + '/' + entry;
        status(QString(texts::StatusCopying).arg(from, destination + '/' + entry));
        if (!m_files.copyFile(from, staged + '/' + entry))
            return fail(texts::CopyError);
    }
    return true;
}

bool GamesetInstall::replaceGamesetFile(const QString& source, const QString& staged,
                                        const QString& name)
{
    const QString file = name + QStringLiteral(".twd");
    const QString target = staged + '/' + file;
    if (m_files.exists(target) && !m_files.deleteFile(target))
        return fail(texts::CopyError);
    if (!m_files.copyFile(source + '/' + file, target))
        return fail(texts::CopyError);
    return true;
}

bool GamesetInstall::holdsGamesetFile(const QStringList& names, const QString& name)
{
    const QString file = name + QStringLiteral(".twd");
    return std::any_of(names.begin(), names.end(), [&](const QString& entry) {
        return entry.compare(file, Qt::CaseInsensitive) == 0;
    });
}

bool GamesetInstall::recordCategories(const QList<std::pair<QString, QString>>& gamesets)
{
    auto index = records::CategoryIndexUpdate::read(
        m_files.pathIn(m_programFolder, records::CategoryIndexName));
    if (!index)
        return false;
    for (const auto& [title, name] : gamesets) {
        // A category needs a name to be listed: a gameset without a title goes by its own.
        const QString shown = title.isEmpty() ? name : title;
        if (!index->recordCategory(shown, name))
            return false;
        const QString recorded = records::recordedCategoryName(shown, name);
        if (recorded != shown)
            m_renamed.append({shown, recorded});
    }
    if (!index->write())
        return false;
    if (!gamesets.isEmpty())
        m_lastInstalled = gamesets.last().second;
    return true;
}

// The final status, saying which titles are listed without their full stops.
QString GamesetInstall::installedStatus() const
{
    QString text = QString(texts::StatusInstalled);
    for (const auto& [title, recorded] : m_renamed)
        text += QStringLiteral("  ") + QString(texts::StatusRenamed).arg(title, recorded);
    return text;
}

// Equal but for case, as on the systems the gamesets come from, or one folder under two names
// (a link): copying a folder onto itself would delete its files before copying them.
bool GamesetInstall::isSameFolder(const QString& a, const QString& b) const
{
    if (a.toUpper() == b.toUpper())
        return true;
    const QString canonicalA = m_files.entryInfo(m_files.resolvedPath(a)).canonicalPath;
    const QString canonicalB = m_files.entryInfo(m_files.resolvedPath(b)).canonicalPath;
    return !canonicalA.isEmpty() && canonicalA == canonicalB;
}

// A folder that is gone fails; a link that leads out of the folder, or nowhere, is skipped
// like a hidden file: only what lies in the folder is copied.
bool GamesetInstall::listEntries(const QString& folder, QStringList& names) const
{
    const QString resolved = m_files.resolvedPath(folder);
    const platform::EntryInfo folderInfo = m_files.entryInfo(resolved);
    if (resolved.isEmpty() || !folderInfo.isFolder)
        return false;
    names =
        m_files.findEntries(folder, QStringLiteral("*.*"), platform::EntryKinds::FilesAndFolders);
    names.removeAll(QStringLiteral("."));
    names.removeAll(QStringLiteral(".."));
    QString inside = folderInfo.canonicalPath;
    if (!inside.endsWith(u'/'))
        inside += u'/';
    names.removeIf([&](const QString& entry) {
        const platform::EntryInfo info = m_files.entryInfo(resolved + u'/' + entry);
        return info.isLink && !info.canonicalPath.startsWith(inside);
    });
    return names.size() <= records::MaxRecords;
}

void GamesetInstall::status(const QString& text)
{
    if (m_status)
        m_status(text);
}

bool GamesetInstall::fail(const QString& text)
{
    m_messages.error(text, texts::ErrorTitle);
    return false;
}

} // namespace installer
