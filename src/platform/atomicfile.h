// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform
{

// Replaces a file by a new one written beside it under a temporary name and renamed over it
// only once every byte has reached the disk. Any failure (a full disk, a size limit, an
// error that shows only when the data is flushed or synced) removes the temporary file and
// leaves the old file whole. A file that was never committed is removed on destruction.
class AtomicFile
{
public:
    explicit AtomicFile(QString path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open();
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Syncs, closes and renames; false when any step or any earlier write failed.
    bool commit();

private:
    void discard();

    QString m_path;
    QString m_temporary;
    int m_fd = -1;
    bool m_failed = false;
};

// The file at `path` replaced by `bytes`; false on any failure, the old file then whole.
bool replaceFile(const QString& path, const QByteArray& bytes);
// `to` replaced by a copy of the regular file `from`; false on any failure.
bool copyRegularFile(const QString& from, const QString& to);

// Makes a rename in `folder` durable; a folder that cannot be synced changes nothing.
void syncFolder(const QString& folder);

// A descriptor for reading the regular file at `path` (a FIFO or device is refused without
// blocking); -1 on failure. The caller closes it.
int openRegularForReading(const QString& path);

// The whole content of a regular file, opened so that a FIFO or a device never blocks:
// nullopt when it is missing, not a regular file, unreadable or larger than maxBytes.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);
// The regular file, not a FIFO, device, socket or folder (a link counts as what it leads to).
bool isRegularFile(const QString& path);

// A new name for an unfinished file or folder standing for `name`, hidden and marked.
QString unfinishedName(const QString& name);
// True for the names AtomicFile gives its temporary files, which no user file would have.
bool isUnfinishedFileName(const QString& name);
// True for an unfinished file's name, also with the dot and six letters or digits that libzip
// adds to the file it writes an archive through before renaming it to the unfinished name.
bool isUnfinishedWriteName(const QString& name);
// Removes the files of exactly `folder` (no sub-folder, no link, no folder) whose names
// isUnfinishedWriteName() accepts: what a write into a folder outside the program folder left
// when it was cut off. One written to in the last minute is left alone.
void removeUnfinishedFilesIn(const QString& folder);
// Removes the temporary files an interrupted replacement left in `folder` and its immediate
// sub-folders (the gameset folders of a program folder), and the unfinished folders of
// `folder` (a gameset unpacked in part), and nothing else. One written to in
// the last minute is left alone: the other program may be writing it.
void removeUnfinishedFiles(const QString& folder);

// What a program does first: a write past a file size limit fails like one on a full disk
// instead of ending the program.
void ignoreFileSizeSignal();

} // namespace platform
