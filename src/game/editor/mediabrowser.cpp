// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/mediabrowser.h"

#include "game/editor/filebox.h"
#include "game/gametexts.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "widgets/captionfit.h"
#include "widgets/drivelist.h"
#include "widgets/folderlist.h"
#include "widgets/placement.h"

#include <QDir>
#include <QPushButton>

namespace editor
{

// Builds the drive, folder and file lists with their closing button and keeps the lists in step. A
// chosen drive moves Dir1, and Dir1's pathChanged then moves File1 and corrects Drive1, so the
// folder list is the one that leads. Clicks in the file list go out as signals with the folder
// added. The controls are children of the parent widget, not of this object, and are shown and
// hidden together.
MediaBrowser::MediaBrowser(platform::Services& services, QWidget* parent)
    : QObject(parent), Drive1(new widgets::DriveList(services.drives, parent)),
      Dir1(new widgets::FolderList(services.files, parent)),
      File1(new FileBox(services.files, parent)),
      cmdCancel(new QPushButton(game::texts::CloseMediaCaption, parent))
{
    widgets::placeByTwips(Drive1, 3960, 5160, 1695, 315);
    widgets::placeByTwips(Dir1, 3960, 5460, 1695, 1665);
    widgets::placeByTwips(File1, 5640, 5160, 1935, 1845);
    widgets::placeByTwips(cmdCancel, 2160, 6120, 1695, 375);
    cmdCancel->setFont(platform::screenFont(9.75, true));
    widgets::fitCaption(cmdCancel);
    for (QWidget* list :
         {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1)})
        list->setFont(platform::screenFont(8.25));
    Drive1->setAccessibleName(game::texts::DrivesName);
    Dir1->setAccessibleName(game::texts::FoldersName);
    File1->setAccessibleName(game::texts::FilesName);

    connect(Drive1, &widgets::DriveList::driveChosen, this, &MediaBrowser::driveChosen);
    connect(Dir1, &widgets::FolderList::pathChanged, File1, &FileBox::setPath);
    connect(Dir1, &widgets::FolderList::pathChanged, Drive1, &widgets::DriveList::showDriveOf);
    connect(File1, &FileBox::fileClicked, this,
            [this](const QString& name) { emit fileClicked(folder(), name); });
    connect(File1, &FileBox::fileChosen, this,
            [this](const QString& name) { emit fileChosen(folder(), name); });

    File1->setPattern(game::texts::PicturePattern);
    // Comes after the connections, so that this first path also reaches File1 and Drive1. The
    // current folder may be gone or unreadable; the root then takes its place.
    if (!Dir1->setPath(QDir::currentPath()))
        Dir1->setPath(QDir::rootPath());
    // Child widgets that were not hidden explicitly would appear together with their parent.
    HideMediaLists();
}

void MediaBrowser::ShowMediaLists()
{
    // Files may have come or gone while the lists were hidden.
    File1->refresh();
    for (QWidget* control : controls())
        control->show();
}

void MediaBrowser::HideMediaLists()
{
    for (QWidget* control : controls())
        control->hide();
}

bool MediaBrowser::isOpen() const
{
    // isHidden() tells whether the list itself was hidden, so the browser counts as open even
    // while its window is not on the screen. Dir1 can answer for all four controls.
    return !Dir1->isHidden();
}

void MediaBrowser::setPattern(const QString& pattern)
{
    File1->setPattern(pattern);
}

QList<QWidget*> MediaBrowser::controls() const
{
    return {Drive1, Dir1, File1, cmdCancel};
}

QString MediaBrowser::folder() const
{
    return File1->path();
}

// A drive that is not ready leaves the lists where they were.
void MediaBrowser::driveChosen(const QString& root)
{
    // On success Dir1's pathChanged brings the other lists along; on failure the drive list has to
    // be turned back here.
    if (!Dir1->setPath(root))
        Drive1->showDriveOf(Dir1->path());
}

} // namespace editor
