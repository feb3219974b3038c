// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/filebox.h"

#include "platform/filesystem.h"

#include <QKeyEvent>
#include <algorithm>

namespace editor
{

FileBox::FileBox(platform::FileSystem& files, QWidget* parent) : QListWidget(parent), m_files(files)
{
    // Long names are shortened in the middle, which keeps their start and file ending in view
    // without sideways scrolling.
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit fileClicked(item->text()); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit fileChosen(item->text()); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileBox::refresh);
}

void FileBox::setPath(const QString& folder)
{
    // The old folder is dropped first, so that only changes in the current one call refresh.
    // QFileSystemWatcher warns about empty lists and empty paths, hence the two checks.
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_path = folder;
    if (!folder.isEmpty())
        m_watcher.addPath(folder);
    refresh();
}

void FileBox::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    refresh();
}

void FileBox::refresh()
{
    QStringList names;
    for (const QString& part : m_pattern.split(u';', Qt::SkipEmptyParts))
        names += m_files.findEntries(m_path, part.trimmed());
    names.removeDuplicates();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Names that differ only in case fall back to an exact comparison, which fixes their
        // order: "A.gif" comes before "a.gif".
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    // The file picked stays picked when the folder changes around it.
    const QString current = currentItem() ? currentItem()->text() : QString();
    clear();
    addItems(names);
    // This is -1 when the file is gone, and no row is set then. Setting the row emits no
    // itemClicked, so a refresh does not cause fileClicked.
    const int row = int(names.indexOf(current));
    if (row >= 0)
        setCurrentRow(row);
}

QStringList FileBox::fileNames() const
{
    QStringList names;
    for (int row = 0; row < count(); ++row)
        names.append(item(row)->text());
    return names;
}

void FileBox::keyPressEvent(QKeyEvent* event)
{
    QListWidgetItem* before = currentItem();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && before) {
        emit fileChosen(before->text());
        return;
    }
    QListWidget::keyPressEvent(event);
    // A key that cannot move, such as Down on the last row, leaves the same item current and emits
    // nothing.
    if (currentItem() && currentItem() != before)
        emit fileClicked(currentItem()->text());
}

} // namespace editor
