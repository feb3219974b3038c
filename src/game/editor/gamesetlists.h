// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace platform
{
class FileSystem;
}

namespace editor
{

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
