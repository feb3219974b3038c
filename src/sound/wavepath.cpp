#include "sound/wavepath.h"

#include "platform/qtfilesystem.h"

#include <QFileInfo>

namespace sound
{

QString locateWave(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).isFile())
        return path;
    const QString found = platform::QtFileSystem().resolvedPath(path);
    return QFileInfo(found).isFile() ? found : QString();
}

} // namespace sound
