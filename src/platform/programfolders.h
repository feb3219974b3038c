// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform
{

// Where the programs keep their files.
struct ProgramFolders {
    // The folder of every file the programs write, and of the gamesets they offer.
    QString programFolder;
    // The read-only data that programFolder is made from; empty when the program folder is the
    // executable's own folder and holds everything itself.
    QString sharedFolder;
};

// The name of a player's program folder inside the desktop's data folder.
inline constexpr char PlayerFolderName[] = "twindle-zodovovavor";

// The executable's folder is the program folder when it holds qorvel.cfg and may be written
// (the build's game folder, a per-user install), or when no installed data lies in
// ../../share/twindle-zodovovavor beside it. Otherwise the programs are installed for every
// player: each player's program folder is `dataHome`/twindle-zodovovavor, made from the shared
// data, which is the executable's folder when that holds qorvel.cfg, else the installed one.
ProgramFolders locateProgramFolders(const QString& executableFolder, const QString& dataHome);

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not an absolute path.
QString dataHome();

// Makes the player's program folder or brings it up to date with the shared data, changing
// nothing that the player made or wrote:
// - qorvel.cfg and qorvel.ini are copied once, when the player has none;
// - every other file of the shared folder and of `executableFolder` (the system sounds, the
//   help text, the programs) is a link to it, made where the player has no entry of that name;
// - a bundled gameset (a shared sub-folder D holding D.twd) that the player has no entry for
//   gets a folder of its own with a link to each of its files, so it costs no copy; the editor
//   and the installer replace a link by a file of the player's own when they write one;
// - a bundled gameset folder made so earlier gets links to files that an upgrade added;
// - links made so that lead nowhere since an upgrade are removed.
// Returns the names of the bundled gameset folders made this time, to be offered.
QStringList preparePlayerFolder(const ProgramFolders& folders, const QString& executableFolder);

// Records the categories of newly made bundled gamesets in the player's category index; given
// the shared and the player's index files and the new folders' names.
using CategoryOffer = std::function<void(const QString& sharedIndex, const QString& playerIndex,
                                         const QStringList& gamesets)>;

// The program folder of a program in `executableFolder`, located and, when it is a player's
// own, prepared; `offer` records the categories of the bundled gamesets made there this time.
QString preparedProgramFolder(const QString& executableFolder, const QString& dataHome,
                              const CategoryOffer& offer);

} // namespace platform
