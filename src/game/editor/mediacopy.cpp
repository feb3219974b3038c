// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/mediacopy.h"

#include "platform/filesystem.h"
#include "records/gameset.h"

#include <QFileInfo>

namespace editor
{
namespace
{

// Copies a media file into a gameset folder after a row of checks, source first and folder second,
// so that a refusal comes before anything is written. Paths are resolved through FileSystem before
// they are tested. Two paths are the same file when their canonical forms, with links followed,
// are equal; a path that does not exist has an empty one and matches nothing.
bool isSameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

bool isReadableFile(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isReadable();
}

bool isLinkedFolder(const platform::FileSystem& files, const QString& path)
{
    return files.entryInfo(files.resolvedPath(path)).isLink;
}

MediaCopyResult copyMediaFile(platform::FileSystem& files, const QString& sourceFolder,
                              const QString& name, const QString& gamesetFolder)
{
    // The name is joined to both folders below, so it must not carry a path of its own.
    if (!records::isPlainFileName(name))
        return MediaCopyResult::Unreadable;
    const QString source = files.resolvedPath(sourceFolder + u'/' + name);
    if (!isReadableFile(source))
        return MediaCopyResult::Unreadable;
    const QString folder = files.resolvedPath(gamesetFolder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return MediaCopyResult::Failed;
    // isDir() follows links and accepts a link to a folder, hence this separate test.
    if (isLinkedFolder(files, folder))
        return MediaCopyResult::LinkedFolder;
    const QString existing = files.resolvedIn(folder, name);
    // Browsing the gameset folder itself leads here; without this test the file would be copied
    // onto itself.
    if (!existing.isEmpty() && isSameFile(source, existing))
        return MediaCopyResult::AlreadyThere;
    return files.copyFile(source, folder + u'/' + name) ? MediaCopyResult::Copied
                                                        : MediaCopyResult::Failed;
}

} // namespace editor
