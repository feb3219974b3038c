#include "game/editor/gamesetlists.h"

#include "platform/filesystem.h"

#include <QDir>
#include <QStyle>

namespace editor
{

namespace
{

constexpr int PathRole = Qt::UserRole;
constexpr int IconPixels = 16;
const QString UpEntry = QStringLiteral("[..]");

} // namespace

GameFolderList::GameFolderList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(IconPixels, IconPixels));
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit pathChosen(item->data(PathRole).toString()); });
}

void GameFolderList::setPath(const QString& folder)
{
    m_path = folder;
    clear();
    auto* up =
        new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent), UpEntry, this);
    up->setData(PathRole, QDir::cleanPath(folder + QStringLiteral("/..")));
    // The folder the list is in, named under the way up, as its current entry.
    auto* here = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                     QDir(folder).dirName(), this);
    here->setData(PathRole, folder);
    setCurrentItem(here);
    const QStringList names =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirIcon), name, this);
        item->setData(PathRole, folder + '/' + name);
    }
}

GameFileList::GameFileList(platform::FileSystem& files, QWidget* parent)
    : QListWidget(parent), m_files(files)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit fileClicked(item->text()); });
}

void GameFileList::setPath(const QString& folder)
{
    clear();
    QStringList names = m_files.findEntries(folder, QStringLiteral("*.twd"));
    names.sort(Qt::CaseInsensitive);
    addItems(names);
}

} // namespace editor
