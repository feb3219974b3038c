// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/gamesetlist.h"

#include <QString>

namespace platform
{
class FileSystem;
}

namespace installer
{

// Adds every gameset file of `folder` (an entry ending in ".twd", any case, in the file system's
// order) that holds a title record to `list`. False when a file cannot be read; the gamesets
// read before it stay listed.
bool ScanGamesets(const platform::FileSystem& files, const QString& folder, GamesetList& list);

// "Found N Gamesets." after a scan, saying so when not all of them could be listed.
QString foundStatus(const GamesetList& list);

} // namespace installer
