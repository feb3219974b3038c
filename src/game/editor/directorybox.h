#pragma once

#include <QListWidget>

namespace editor
{

// A directory list: the folders from the root down to the current one, each a step further
// in, then the current folder's sub-folders. A double click or Enter on an entry moves there.
class DirectoryBox : public QListWidget
{
    Q_OBJECT

public:
    explicit DirectoryBox(QWidget* parent = nullptr);

    const QString& path() const { return m_path; }
    // Moves to `folder` and announces it. False, staying where it is, when `folder` is no
    // folder this user may open.
    bool setPath(const QString& folder);

signals:
    void pathChanged(const QString& path);

private:
    void list();
    void addFolder(const QString& label, const QString& path, int depth, bool open);

    QString m_path;
};

} // namespace editor
