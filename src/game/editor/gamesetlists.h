#pragma once

#include <QListWidget>

namespace platform
{
class FileSystem;
}

namespace editor
{

// The gameset list's directory list: "[..]", the folder it is in and that folder's sub-folders. Activating an
// entry (double click or Enter) asks to move there; the owner decides and calls setPath().
class GameFolderList : public QListWidget
{
    Q_OBJECT
public:
    explicit GameFolderList(QWidget* parent = nullptr);

    const QString& path() const { return m_path; }
    void setPath(const QString& folder);

signals:
    void pathChosen(const QString& path);

private:
    QString m_path;
};

// The gameset list's file list: the "*.twd" files of a folder, in name order. A click on a
// file announces its name.
class GameFileList : public QListWidget
{
    Q_OBJECT
public:
    GameFileList(platform::FileSystem& files, QWidget* parent = nullptr);

    void setPath(const QString& folder);

signals:
    void fileClicked(const QString& name);

private:
    platform::FileSystem& m_files;
};

} // namespace editor
