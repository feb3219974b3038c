// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtdrives.h"

#include <QStorageInfo>

namespace platform
{

// The root is always listed, even where the volume list leaves it out (some containers).
QStringList QtDrives::drives() const
{
    QStringList others;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || volume.bytesTotal() <= 0)
            continue;
        const QString root = volume.rootPath();
        if (root != QLatin1String("/") && !others.contains(root))
            others.append(root);
    }
    others.sort();
    others.prepend(QStringLiteral("/"));
    return others;
}

} // namespace platform
