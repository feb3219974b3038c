// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/text.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform
{

class MessageBoxes;

// Where the programs keep their files.
struct ProgramFolders {
    // The folder of every file the programs write, and of the gamesets they offer.
    QString programFolder;
    // The read-only data that programFolder is made from; empty when the program folder is the
    // executable's own folder and holds everything itself.
    QString sharedFolder;
    // The gamesets that the machine's administrator adds for every player, with their category
    // index; empty when the programs are not installed for every player.
    QString siteFolder;
};

// The name of a player's program folder inside the desktop's data folder.
inline constexpr char PlayerFolderName[] = "twindle-zodovovavor";
// Where an administrator puts gamesets for every player of the machine.
inline constexpr char SiteFolder[] = "/usr/local/share/twindle-zodovovavor";

// The executable's folder is the program folder when it holds qorvel.cfg and may be written
// (the build's game folder, a per-user install), or when no installed data lies in
// ../../share/twindle-zodovovavor beside it. Otherwise the programs are installed for every
// player: each player's program folder is `dataHome`/twindle-zodovovavor, made from the shared
// data, which is the executable's folder when that holds qorvel.cfg, else the installed one, and
// from the gamesets of `siteFolder` (unless that is the shared folder itself).
ProgramFolders locateProgramFolders(const QString& executableFolder, const QString& dataHome,
                                    const QString& siteFolder = QLatin1String(SiteFolder));

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not an absolute path.
QString dataHome();

// What preparing a player's folder needs of the category index files (the records library).
struct CategoryKeeper {
    // The gameset folders that the valid statements of the index at a path name.
    std::function<QStringList(const QString& index)> named;
    // Records in the player's index the source index's statement of each gameset it has none for.
    std::function<bool(const QString& sourceIndex, const QString& playerIndex,
                       const QStringList& gamesets)>
        offer;
    // Takes the statements of gamesets that were removed out of the player's index.
    std::function<bool(const QString& playerIndex, const QStringList& gamesets)> withdraw;
};

// Makes the player's program folder (readable by the player alone) or brings it up to date with
// the shared data, changing nothing that the player made or wrote:
// - qorvel.cfg and qorvel.ini are copied once, when the player has none;
// - every other file of the shared folder and of `executableFolder` (the system sounds, the
//   help text, the programs) is a link to it, made where the player has no entry of that name;
// - a gameset of the shared or the site folder (a sub-folder D holding D.twd that the folder's
//   qorvel.ini names) that the player has no entry for gets a folder of its own with a link to
//   each of its files, so it costs no copy, and its category is offered; the editor and the
//   installer replace a link by a file of the player's own when they write one;
// - such a gameset folder made earlier gets links to files that an upgrade added;
// - links made so that lead nowhere since an upgrade are removed;
// - such a gameset folder whose gameset is no longer there is removed with its category, unless
//   the player wrote a file into it: then it is the player's own and stays.
// Returns the system's reason (such as "Permission denied") when the folder or its settings
// files cannot be made, else an empty text.
QString preparePlayerFolder(const ProgramFolders& folders, const QString& executableFolder,
                            const CategoryKeeper& categories);

// The program folder that a program uses, and why it cannot be made when it cannot.
struct PreparedFolder {
    QString programFolder;
    QString failure; // the system's reason; empty when the folder is ready
};

// The program folder of a program in `executableFolder`, located and, when it is a player's
// own, prepared.
PreparedFolder preparedProgramFolder(const QString& executableFolder, const QString& dataHome,
                                     const CategoryKeeper& categories,
                                     const QString& siteFolder = QLatin1String(SiteFolder));

inline constexpr Text FolderNotMade{
    QT_TRANSLATE_NOOP("Twindle", "Your game folder %1 cannot be made: %2.")};

// A path as a player reads it: the home folder as "~".
QString pathForPlayer(const QString& path);

// Logs and shows that the program folder cannot be made, in an error box of `title`.
void reportFolderNotMade(MessageBoxes& messages, const PreparedFolder& folder,
                         const QString& title);

} // namespace platform
