// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filesystem.h"

#include <algorithm>

namespace platform
{
namespace
{

// Judges the text alone, without looking at the disk. split() keeps empty parts, so "/a" gives ""
// and "a" and is refused, as are "a//b", "a/" and the empty string; "dir/dir.twd" passes.
bool staysInside(const QString& relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    return std::none_of(parts.begin(), parts.end(), [](const QString& part) {
        return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
    });
}

} // namespace

QString FileSystem::resolvedIn(const QString& folder, const QString& relative) const
{
    if (!staysInside(relative))
        return {};
    return resolvedPath(folder + QLatin1Char('/') + relative);
}

QString FileSystem::pathIn(const QString& folder, const QString& relative) const
{
    // A refused `relative` and a missing entry both come back empty, so both end in the plain
    // join.
    const QString found = resolvedIn(folder, relative);
    return found.isEmpty() ? folder + QLatin1Char('/') + relative : found;
}

} // namespace platform
