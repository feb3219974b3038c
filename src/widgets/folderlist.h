// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QTreeWidget>

namespace platform
{
class FileSystem;
}

namespace widgets
{

// A folder list in the manner of a directory list box. Its layout is one of two:
// - WayDown: the folders from the root down to the current one, then the current folder's
//   sub-folders;
// - UpEntry: "[..]" for the folder above, the current folder, then its sub-folders.
// Activating an entry (double click or Enter) moves into it, or, when the list does not follow
// choices, only asks to (pathChosen) and the owner decides. A folder that cannot be entered
// (unreadable, or gone) is announced by pathRefused() and the list is shown anew. Every change
// of the path is announced by pathChanged(). The folder icons are made once per list, however
// many folders it shows.
class FolderList : public QTreeWidget
{
    Q_OBJECT

public:
    enum class Layout { WayDown, UpEntry };

    explicit FolderList(const platform::FileSystem& files, QWidget* parent = nullptr,
                        Layout layout = Layout::WayDown);

    const QString& path() const { return m_path; }
    // Moves to `folder`. False, keeping the current folder, when it is no folder that can be
    // entered; true without a signal when it is the current one.
    bool setPath(const QString& folder);
    // The sub-folders listed below the current folder.
    QStringList subFolders() const;
    // The entry that leads to `path`, or nullptr.
    QTreeWidgetItem* entryFor(const QString& path) const;
    void setFollowsChoice(bool follows) { m_followsChoice = follows; }

signals:
    void pathChanged(const QString& path);
    void pathRefused(const QString& path);
    void pathChosen(const QString& path);

protected:
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

private:
    void activate(const QString& folder);
    void rebuild();
    void listWayDown();
    void listUpEntry();
    QTreeWidgetItem* addEntry(QTreeWidgetItem* parent, const QString& label, const QString& path,
                              const QIcon& icon);

    const platform::FileSystem& m_files;
    const Layout m_layout;
    bool m_followsChoice = true;
    QString m_path;
    // Looked up once: the style reads them from the icon theme's files each time it is asked.
    QIcon m_openIcon;
    QIcon m_closedIcon;
    QIcon m_upIcon;
};

} // namespace widgets
