// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/gamesetexport.h"

#include "game/gametexts.h"
#include "platform/filesystem.h"
#include "platform/messageboxes.h"
#include "records/gameset.h"
#include "records/gamesetarchive.h"
#include "records/recordfile.h"

#include <QFileInfo>
#include <QSet>

namespace editor
{
namespace
{

namespace texts = game::texts;

} // namespace

GamesetExport::GamesetExport(platform::FileSystem& files, platform::MessageBoxes& messages,
                             QString programFolder)
    : m_files(files), m_messages(messages), m_programFolder(std::move(programFolder))
{
}

QString GamesetExport::proposedPath(const QString& folder, const QString& gameDir)
{
    return folder + u'/' + gameDir + QLatin1String(records::ArchiveEnding);
}

bool GamesetExport::exportGameset(const QString& gameFile, const QString& destination)
{
    // An empty path, an unreadable file and bytes that do not decode each leave content empty, so
    // the one check below covers all three.
    const QString gamesetPath = m_files.resolvedIn(m_programFolder, gameFile);
    const auto bytes = gamesetPath.isEmpty() ? std::nullopt : records::readWholeFile(gamesetPath);
    const auto content = bytes ? records::decodeGameset(*bytes) : std::nullopt;
    if (!content) {
        error(QString(texts::GameFileNotRead).arg(gameFile));
        return false;
    }
    const QFileInfo gameset(gamesetPath);
    const QString folder = gameset.path();
    // The part before the first slash: "abc/abc.twd" gives "abc".
    const QString dirName = gameFile.section(u'/', 0, 0);
    QList<records::ArchiveMember> members{{gameset.fileName(), gamesetPath}};
    // Names are held case-folded, and the gameset file's own name is in from the start, so no item
    // can add a second member under it.
    QSet<QString> taken{gameset.fileName().toCaseFolded()};
    for (const records::Item& item : content->items) {
        if (!item.isPicture() && !item.isSound())
            continue;
        const QString name = item.text();
        // A name that isArchiveEntryName rejects is not looked up at all; it ends in the same
        // message as a missing file.
        const QString path = records::isArchiveEntryName(name) ? m_files.resolvedIn(folder, name)
                                                               : QString();
        // Returns before writeGamesetArchive is reached, so nothing has been written to
        // destination yet.
        if (path.isEmpty()) {
            error(QString(texts::ExportFileMissing).arg(name, dirName));
            return false;
        }
        // Two items naming one file, in any spelling, put it into the archive once.
        const QString stored = QFileInfo(path).fileName();
        if (taken.contains(stored.toCaseFolded()))
            continue;
        taken.insert(stored.toCaseFolded());
        // Stored under the name found on disk, which may differ in case from the item's text.
        members.append({stored, path});
    }
    // Runs once the member list is complete, so every file named has been found by then.
    if (!records::writeGamesetArchive(destination, members)) {
        error(QString(texts::ExportNotWritten).arg(destination));
        return false;
    }
    m_messages.information(QString(texts::GamesetExported).arg(dirName, destination),
                           texts::EditorNoticeTitle);
    return true;
}

void GamesetExport::error(const QString& text)
{
    m_messages.error(text, texts::ErrorTitle);
}

} // namespace editor
