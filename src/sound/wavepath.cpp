// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wavepath.h"

#include "platform/filesystem.h"

#include <QFileInfo>

namespace sound
{

QString locateWave(const platform::FileSystem& files, const QString& path)
{
    if (path.isEmpty())
        return {};
    // An exact spelling is taken as it stands; only otherwise are the names resolved.
    if (QFileInfo(path).isFile())
        return path;
    const QString found = files.resolvedPath(path);
    // The resolved path may still name a folder or nothing.
    return QFileInfo(found).isFile() ? found : QString();
}

} // namespace sound
