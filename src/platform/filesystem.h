#pragma once

#include <QString>
#include <QStringList>

namespace platform
{

enum class EntryKinds { FilesOnly, FilesAndFolders };

class FileSystem
{
public:
    virtual ~FileSystem() = default;
    // Names (no paths) in `folder` matching `pattern` ("*" wildcards, case ignored), in the
    // file system's order. With folders, "." and ".." come too. Hidden entries never.
    virtual QStringList findEntries(const QString& folder, const QString& pattern,
                                    EntryKinds kinds = EntryKinds::FilesOnly) const = 0;
    // The existing entry's path, each name matched ignoring case (an exact spelling wins);
    // empty when there is none.
    virtual QString resolvedPath(const QString& path) const = 0;
    // Names are matched ignoring case, as resolvedPath does.
    virtual bool exists(const QString& path) const = 0;
    // Each fails when the path is taken (createFolder), is not a file, or the system refuses;
    // deleteFile also refuses a write-protected file; copyFile replaces `to` atomically.
    virtual bool createFolder(const QString& path) = 0;
    virtual bool deleteFile(const QString& path) = 0;
    virtual bool copyFile(const QString& from, const QString& to) = 0;
};

} // namespace platform
