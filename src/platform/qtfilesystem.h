// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filesystem.h"

namespace platform
{

// Finds files whatever the case of the name asked for: lookups, deletion, folder creation and
// copies go through resolvedPath, while entryInfo and subFolders take the path as spelled. No
// state is kept between calls.
class QtFileSystem : public FileSystem
{
public:
    QStringList findEntries(const QString& folder, const QString& pattern,
                            EntryKinds kinds = EntryKinds::FilesOnly) const override;
    QString resolvedPath(const QString& path) const override;
    bool exists(const QString& path) const override;
    EntryInfo entryInfo(const QString& path) const override;
    QStringList subFolders(const QString& folder) const override;
    bool createFolder(const QString& path) override;
    bool deleteFile(const QString& path) override;
    bool copyFile(const QString& from, const QString& to) override;
};

} // namespace platform
