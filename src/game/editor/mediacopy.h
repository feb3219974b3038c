// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform
{
class FileSystem;
}

namespace editor
{

enum class MediaCopyResult {
    Copied,       // the gameset folder holds a complete copy under the same name
    AlreadyThere, // the file is the gameset folder's own: nothing to copy
    Unreadable,   // no readable regular file: nothing was touched
    Failed,       // the copy failed; a file of that name in the gameset folder is as it was
    LinkedFolder, // the gameset folder is a link: nothing was written through it
};

// Whether the folder at `path` (found ignoring case) is a link. The editor writes nothing
// through one: it would write outside the program folder, or into another gameset.
bool isLinkedFolder(const platform::FileSystem& files, const QString& path);

// Whether `path` names a regular file (a link to one counts) that this user may read. Nothing
// else is ever opened: a pipe or a device would block the screen.
bool isReadableFile(const QString& path);

// Copies `name` from `sourceFolder` into `gamesetFolder` under the same name. A file of that
// name already there (matched ignoring case) is replaced only once the copy is complete.
MediaCopyResult copyMediaFile(platform::FileSystem& files, const QString& sourceFolder,
                              const QString& name, const QString& gamesetFolder);

} // namespace editor
