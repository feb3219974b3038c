#include "platform/qtdrives.h"

#include <QStorageInfo>

namespace platform
{

QStringList QtDrives::drives() const
{
    QStringList others;
    bool hasRoot = false;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || volume.bytesTotal() <= 0)
            continue;
        const QString root = volume.rootPath();
        if (root == QLatin1String("/"))
            hasRoot = true;
        else if (!others.contains(root))
            others.append(root);
    }
    others.sort();
    if (hasRoot)
        others.prepend(QStringLiteral("/"));
    return others;
}

} // namespace platform
