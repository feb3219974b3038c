// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform
{

// A new, empty folder in `parent` under a name that isUnfinishedFileName() recognises, so
// that removeUnfinishedFiles() takes it away when a kill leaves it behind; empty on failure.
QString makeUnfinishedFolder(const QString& parent, const QString& stem);

// Puts the whole folder `fresh` in the place of `destination` in one step: renamed when
// nothing is there, else exchanged with the folder there, whose old content is then removed.
// `fresh` and `destination` lie in the same file system. False (nothing changed) on failure.
bool putFolderInPlace(const QString& fresh, const QString& destination);

// Gives every file of the folder `from` (not its sub-folders, nor unfinished files) a second
// name in the folder `into`: a hard link where the file system allows one, else a copy. What
// is then deleted or written anew in `into` leaves `from` as it was. False on any failure.
bool shareFiles(const QString& from, const QString& into);

// As putFolderInPlace, but the sub-folders of the folder at `destination` that `fresh` lacks
// move into `fresh` first, just before the exchange, and back when it fails: they stay.
bool putFolderInPlaceKeepingFolders(const QString& fresh, const QString& destination);

// Removes a folder and everything below it; a link inside is removed, never followed.
bool removeFolder(const QString& path);

} // namespace platform
