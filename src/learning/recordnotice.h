// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>

namespace learning
{

// What the player is told about the record, each at most once a run. Everything else (a
// server that cannot be reached, refuses the login or a write) only waits and is logged.
enum class RecordNotice {
    FileReplaced, // the local file was broken: moved aside (its new name given) and made anew
    FileRefused,  // the local file is no plain file of the program folder: games not kept
    DiskFull,     // the disk has no room: games not kept until it has
};

} // namespace learning

Q_DECLARE_METATYPE(learning::RecordNotice)
