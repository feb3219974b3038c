#pragma once

#include <QIcon>
#include <QTreeWidget>

namespace installer
{

// A folder list in the manner of a directory list box: the folders from the root down to the
// current one, then the current folder's sub-folders. Activating an entry (double click or
// Enter) moves into it; every change of the path is announced by pathChanged(), and an entry
// that cannot be entered (unreadable, or gone) by pathRefused().
class FolderList : public QTreeWidget
{
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    const QString& path() const { return m_path; }
    // Moves to `folder`. False, keeping the current folder, when it is no readable folder;
    // true without a signal when it is the current one.
    bool setPath(const QString& folder);
    // The sub-folders listed below the current folder.
    QStringList subFolders() const;

signals:
    void pathChanged(const QString& path);
    void pathRefused(const QString& path);

protected:
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

private:
    void activate(const QString& folder);
    void rebuild();
    QTreeWidgetItem* addEntry(QTreeWidgetItem* parent, const QString& label, const QString& path,
                              bool open);

    QString m_path;
    // Looked up once: the style reads them from the icon theme's files each time it is asked.
    QIcon m_openIcon;
    QIcon m_closedIcon;
};

} // namespace installer
