#pragma once

#include <QString>
#include <QStringList>

namespace platform
{

// Replaces a folder by a new one built beside it under a temporary name and swapped in only
// once it is complete. Until then the old folder is not touched: any failure removes the new
// folder and leaves the old one whole. A folder that was never committed is removed on
// destruction; one that an interruption left behind is removed by removeUnfinishedFiles.
class AtomicFolder
{
public:
    // `path` is the folder to replace; it need not exist yet.
    explicit AtomicFolder(QString path);
    ~AtomicFolder();
    AtomicFolder(const AtomicFolder&) = delete;
    AtomicFolder& operator=(const AtomicFolder&) = delete;

    // Makes the new folder, holding the files of the old one (shared, not copied, where the
    // file system can), so that what is not written anew stays as it was.
    bool open();
    // Where the new folder is built.
    const QString& temporaryPath() const { return m_temporary; }
    // Moves the old folder's sub-folders that the new one lacks into it, swaps the new folder
    // in and removes the old one; false on any failure, the old folder then whole.
    bool commit();

private:
    bool carryFiles() const;
    bool carryFolders(QStringList& moved) const;
    bool swapIn();
    void discard();

    QString m_path;
    QString m_temporary;
};

// True for the names AtomicFolder gives its temporary folders.
bool isUnfinishedFolderName(const QString& name);

} // namespace platform
