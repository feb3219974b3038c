// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace platform
{

enum class EntryKinds { FilesOnly, FilesAndFolders };

// What is known of one entry, a link followed to what it leads to.
struct EntryInfo {
    bool exists = false;
    bool isFolder = false;
    bool isLink = false;
    bool canOpen = false;          // a folder this user may list and enter
    bool isWriteProtected = false; // it exists and its owner may not write to it
    qint64 size = 0;               // the bytes a file holds as it states them (sparse or not)
    QString canonicalPath;         // every link followed; empty when it leads nowhere
};

class FileSystem
{
public:
    virtual ~FileSystem() = default;
    // Names (no paths) in `folder` matching `pattern` ("*" wildcards, case ignored), in the
    // file system's order. With folders, "." and ".." come too. Hidden entries never.
    virtual QStringList findEntries(const QString& folder, const QString& pattern,
                                    EntryKinds kinds = EntryKinds::FilesOnly) const = 0;
    // The existing entry's path, each name matched ignoring case (an exact spelling wins);
    // empty when there is none. The one resolver of names: everything else goes through it.
    virtual QString resolvedPath(const QString& path) const = 0;
    // `relative` ("dir/dir.twd") inside `folder`, found as resolvedPath() finds it; empty when
    // an entry is missing or `relative` would not stay inside `folder` (an empty, "." or ".."
    // part, or a leading "/").
    QString resolvedIn(const QString& folder, const QString& relative) const;
    // The same, but the plain join "folder/relative" where nothing is found: the path a new
    // file is written to, or that a message names.
    QString pathIn(const QString& folder, const QString& relative) const;
    // Names are matched ignoring case, as resolvedPath does.
    virtual bool exists(const QString& path) const = 0;
    // The entry at exactly `path` (no name matched ignoring case).
    virtual EntryInfo entryInfo(const QString& path) const = 0;
    // The names of the sub-folders of exactly `folder`, hidden ones left out, in name order
    // ignoring case.
    virtual QStringList subFolders(const QString& folder) const = 0;
    // Each fails when the path is taken (createFolder), is not a file, or the system refuses;
    // deleteFile also refuses a write-protected file; copyFile replaces `to` atomically.
    virtual bool createFolder(const QString& path) = 0;
    virtual bool deleteFile(const QString& path) = 0;
    virtual bool copyFile(const QString& from, const QString& to) = 0;
};

} // namespace platform
