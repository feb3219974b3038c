// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QListWidget>

namespace platform
{
class FileSystem;
}

namespace editor
{

// A file list: the files of one folder that match one of its patterns ("*.gif;*.jpg;*.bmp"),
// names matched ignoring case, in alphabetical order, following the folder as files come and go. fileClicked() comes for a click or an
// arrow key onto a file; fileChosen() for a double click or Enter.
class FileBox : public QListWidget
{
    Q_OBJECT

public:
    FileBox(platform::FileSystem& files, QWidget* parent = nullptr);

    const QString& path() const { return m_path; }
    const QString& pattern() const { return m_pattern; }
    void setPath(const QString& folder);
    void setPattern(const QString& pattern);
    // Lists the folder again.
    void refresh();
    QStringList fileNames() const;

signals:
    void fileClicked(const QString& name);
    void fileChosen(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::FileSystem& m_files;
    QString m_path;
    QString m_pattern;
    QFileSystemWatcher m_watcher;
};

} // namespace editor
