// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace records
{

// Why a name cannot be a gameset's directory in the program folder; the views say it in words.
enum class GamesetNameProblem {
    None,
    NotPlain,    // not one plain path component, or half of a character
    DoubleQuote, // it would end the quoted category statement
    EdgeBlank,   // reading the category statement takes a trailing blank off
    ProgramFile, // a name the program folder keeps for its own files
};

// The one check of a gameset's directory name, made before anything is written by the
// editor and the installer alike.
GamesetNameProblem gamesetNameProblem(const QString& name);

// A name, in any case, that the program folder keeps for its own files: the preferences, the
// category index, the settings, the record of games, the help texts, the system sounds, the
// card backs, the two programs and their modules.
bool isProgramFolderName(const QString& name);

// A title that a category statement carries whole: a double quote would end the record.
bool isRecordableTitle(const QString& title);

} // namespace records
