#include "installer/gamesetinstall.h"

#include "installer/gamesetlist.h"
#include "installer/installertexts.h"
#include "platform/filesystem.h"
#include "platform/messageboxes.h"
#include "records/categories.h"
#include "records/gameset.h"

#include <QFileInfo>

namespace installer
{

GamesetInstall::GamesetInstall(platform::FileSystem& files, platform::MessageBoxes& messages,
                               QString programFolder)
    : m_files(files), m_messages(messages), m_programFolder(std::move(programFolder))
{
}

bool GamesetInstall::InstallGamesets(const QString& source, const GamesetList& list)
{
    for (int k = 1; k <= list.GamesetCount(); ++k) {
        if (list.GamesetSelected(k) == 1 && !copyGameset(source, list.GamesetNames(k)))
            return false;
    }
    status(texts::StatusDoneCopying);
    if (!recordCategories(list))
        return fail(texts::IndexError);
    status(texts::StatusInstalled);
    return true;
}

bool GamesetInstall::copyGameset(const QString& source, const QString& name)
{
    // The name becomes a folder of the program folder: it must stay one plain component.
    if (!records::isPlainFileName(name))
        return fail(texts::CopyError);
    const QString destination = m_programFolder + '/' + name;
    if (isSameFolder(destination, source)) {
        m_messages.information(texts::SameFolder, texts::SameFolderTitle);
        return true;
    }
    QStringList names;
    if (!listEntries(source, names))
        return fail(texts::CopyError);
    if (!m_files.exists(destination) && !m_files.createFolder(destination))
        return fail(texts::CopyError);
    return deleteExisting(destination, names) && copyEntries(source, destination) &&
           replaceGamesetFile(source, destination, name);
}

bool GamesetInstall::deleteExisting(const QString& destination, const QStringList& names)
{
    for (const QString& entry : names) {
        const QString target = destination + '/' + entry;
        if (!m_files.exists(target))
            continue;
        status(QStringLiteral("Deleting Existing ") + target);
        if (!m_files.deleteFile(target))
            return fail(texts::ReplaceError);
    }
    return true;
}

bool GamesetInstall::copyEntries(const QString& source, const QString& destination)
{
    QStringList names;
    if (!listEntries(source, names))
        return fail(texts::CopyError);
    for (const QString& entry : names) {
        const QString from = source + '/' + entry;
        const QString to = destination + '/' + entry;
        status(QStringLiteral("Copying ") + from + QStringLiteral("   to   ") + to);
        if (!m_files.copyFile(from, to))
            return fail(texts::CopyError);
    }
    return true;
}

bool GamesetInstall::replaceGamesetFile(const QString& source, const QString& destination,
                                        const QString& name)
{
    const QString file = name + QStringLiteral(".twd");
    const QString target = destination + '/' + file;
    if (m_files.exists(target) && !m_files.deleteFile(target))
        return fail(texts::CopyError);
    if (!m_files.copyFile(source + '/' + file, target))
        return fail(texts::CopyError);
    return true;
}

bool GamesetInstall::recordCategories(const GamesetList& list)
{
    auto index = records::CategoryIndexUpdate::read(
        m_files.pathIn(m_programFolder, records::CategoryIndexName));
    if (!index)
        return false;
    for (int k = 1; k <= list.GamesetCount(); ++k) {
        if (list.GamesetSelected(k) != 1)
            continue;
        // A category needs a name to be listed: a gameset without a title goes by its own.
        const QString& title = list.GamesetTitles(k);
        const QString& name = list.GamesetNames(k);
        if (!index->recordCategory(title.isEmpty() ? name : title, name))
            return false;
    }
    return index->write();
}

// Equal but for case, as on the systems the gamesets come from, or one folder under two names
// (a link): copying a folder onto itself would delete its files before copying them.
bool GamesetInstall::isSameFolder(const QString& a, const QString& b) const
{
    if (a.toUpper() == b.toUpper())
        return true;
    const QString canonicalA = QFileInfo(m_files.resolvedPath(a)).canonicalFilePath();
    const QString canonicalB = QFileInfo(m_files.resolvedPath(b)).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == canonicalB;
}

bool GamesetInstall::listEntries(const QString& folder, QStringList& names) const
{
    names =
        m_files.findEntries(folder, QStringLiteral("*.*"), platform::EntryKinds::FilesAndFolders);
    names.removeAll(QStringLiteral("."));
    names.removeAll(QStringLiteral(".."));
    return names.size() <= records::MaxRecords;
}

void GamesetInstall::status(const QString& text)
{
    if (m_status)
        m_status(text);
}

bool GamesetInstall::fail(const char* text)
{
    m_messages.error(text, texts::ErrorTitle);
    return false;
}

} // namespace installer
