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

// Removes a folder and everything below it; a link inside is removed, never followed.
bool removeFolder(const QString& path);

} // namespace platform
