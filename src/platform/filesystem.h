#pragma once

#include <QString>
#include <QStringList>

namespace platform {

enum class EntryKinds { FilesOnly, FilesAndFolders };

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Names (no paths) in `folder` matching `pattern` ("*" wildcards, case ignored), in the
    // file system's order. With folders, "." and ".." come too. Hidden entries never.
    virtual QStringList findEntries(const QString& folder, const QString& pattern,
                                    EntryKinds kinds = EntryKinds::FilesOnly) const = 0;
    virtual bool exists(const QString& path) const = 0;
    virtual bool createFolder(const QString& path) = 0;
    virtual bool deleteFile(const QString& path) = 0;
    virtual bool copyFile(const QString& from, const QString& to) = 0;
};

} // namespace platform
