// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QPushButton;
class QWidget;

namespace platform
{
struct Services;
}

namespace widgets
{
class DriveList;
class FolderList;
} // namespace widgets

namespace editor
{

class FileBox;

// The media browser of the editor: a drive list, a directory list and a file list that follow
// each other, and the button that closes them. It starts at the process's current folder and
// keeps its place while the editor is open.
class MediaBrowser : public QObject
{
    Q_OBJECT

public:
    MediaBrowser(platform::Services& services, QWidget* parent);

    void ShowMediaLists();
    void HideMediaLists();
    bool isOpen() const;
    void setPattern(const QString& pattern);
    // The folder the file list shows.
    QString folder() const;

    widgets::DriveList* Drive1;
    widgets::FolderList* Dir1;
    FileBox* File1;
    QPushButton* cmdCancel;

signals:
    void fileClicked(const QString& folder, const QString& name);
    void fileChosen(const QString& folder, const QString& name);

private:
    QList<QWidget*> controls() const;
    void driveChosen(const QString& root);
};

} // namespace editor
