// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/gamesetlists.h"

#include "platform/filesystem.h"

namespace editor
{

// A click passes on the file name alone, without its folder, so the receiver has to know which
// folder was listed.
GameFileList::GameFileList(platform::FileSystem& files, QWidget* parent)
    : QListWidget(parent), m_files(files)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit fileClicked(item->text()); });
}

void GameFileList::setPath(const QString& folder)
{
    // Old names go first, since addItems appends; ignoring case puts "b.twd" before "C.twd".
    clear();
    QStringList names = m_files.findEntries(folder, QStringLiteral("*.twd"));
    names.sort(Qt::CaseInsensitive);
    addItems(names);
}

} // namespace editor
