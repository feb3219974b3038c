#include "installer/folderlist.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>

namespace installer
{
namespace
{

constexpr int PathRole = Qt::UserRole;
constexpr int IndentPixels = 6;

} // namespace

FolderList::FolderList(QWidget* parent)
    : QTreeWidget(parent), m_openIcon(style()->standardIcon(QStyle::SP_DirOpenIcon)),
      m_closedIcon(style()->standardIcon(QStyle::SP_DirIcon))
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(IndentPixels);
    // Every level is always open: no branch arrows.
    setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A name too long for the narrow list is shortened in the middle; its tool tip has it whole.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(true);
    setTextElideMode(Qt::ElideMiddle);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { activate(item->data(0, PathRole).toString()); });
}

// The list is shown anew on a refusal: a folder that is gone leaves it.
void FolderList::activate(const QString& folder)
{
    if (setPath(folder))
        return;
    rebuild();
    emit pathRefused(folder);
}

bool FolderList::setPath(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    const QString cleaned = QDir::cleanPath(info.absoluteFilePath());
    if (cleaned == m_path)
        return true;
    m_path = cleaned;
    rebuild();
    emit pathChanged(m_path);
    return true;
}

QStringList FolderList::subFolders() const
{
    return QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

void FolderList::rebuild()
{
    clear();
    QTreeWidgetItem* current = addEntry(nullptr, QStringLiteral("/"), QStringLiteral("/"), true);
    QString walked;
    for (const QString& part : m_path.split('/', Qt::SkipEmptyParts)) {
        walked += '/' + part;
        current = addEntry(current, part, walked, true);
    }
    const QString base = m_path == QLatin1String("/") ? QString() : m_path;
    for (const QString& name : subFolders())
        addEntry(current, name, base + '/' + name, false);
    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
}

QTreeWidgetItem* FolderList::addEntry(QTreeWidgetItem* parent, const QString& label,
                                      const QString& path, bool open)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setIcon(0, open ? m_openIcon : m_closedIcon);
    item->setText(0, label);
    item->setData(0, PathRole, path);
    item->setToolTip(0, path);
    return item;
}

} // namespace installer
