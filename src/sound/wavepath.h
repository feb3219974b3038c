// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform
{
class FileSystem;
}

namespace sound
{

// The file a sound's path names, its names matched ignoring case as gameset media names are
// (an exact spelling wins); empty when there is none.
QString locateWave(const platform::FileSystem& files, const QString& path);

} // namespace sound
