/*
 * Shows one folder as an indented list and lets the user walk the tree from there. Each entry
 * carries its full path as data, and activating it hands that path to setPath(). A folder that can
 * be opened becomes the current path, the list is rebuilt from it, and only then does
 * pathChanged() go out, so listeners find the box up to date. A refused folder changes nothing and
 * sends no signal.
 */
#include "game/editor/directorybox.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace editor
{
namespace
{

constexpr int FolderRole = Qt::UserRole;
constexpr int IconPixels = 16;
const QString StepIn = QStringLiteral("  ");

bool canOpen(const QFileInfo& folder)
{
    // Listing a folder takes the read permission, entering it the execute permission.
    return folder.isDir() && folder.isReadable() && folder.isExecutable();
}

} // namespace

DirectoryBox::DirectoryBox(QWidget* parent) : QListWidget(parent)
{
    setTextElideMode(Qt::ElideMiddle);
    // The style's open and closed folder icons come in different sizes.
    setIconSize(QSize(IconPixels, IconPixels));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(FolderRole).toString()); });
}

bool DirectoryBox::setPath(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !canOpen(info))
        return false;
    m_path = QDir::cleanPath(info.absoluteFilePath());
    list();
    emit pathChanged(m_path);
    return true;
}

void DirectoryBox::list()
{
    // This deletes the entry whose activation may have led here, so setPath() is given the path as
    // a string and not the item.
    clear();
    addFolder(QStringLiteral("/"), QStringLiteral("/"), 0, true);
    const QStringList parts = m_path.split(u'/', Qt::SkipEmptyParts);
    QString walked;
    for (const QString& part : parts) {
        walked += u'/' + part;
        // Only the way down is listed so far, so count() equals the depth: for /usr/share, usr
        // gets 1 and share gets 2.
        addFolder(part, walked, count(), true);
    }
    QListWidgetItem* current = item(count() - 1);
    // Empty at the root, so that a child becomes /usr and not //usr.
    const QString base = parts.isEmpty() ? QString() : m_path;
    const QFileInfoList children = QDir(m_path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                              QDir::Name | QDir::IgnoreCase);
    // Taken once, because count() grows with each child while all of them stand at the same depth.
    const int depth = count();
    for (const QFileInfo& child : children)
        addFolder(child.fileName(), base + u'/' + child.fileName(), depth, false);
    setCurrentItem(current);
    scrollToItem(current);
}

void DirectoryBox::addFolder(const QString& label, const QString& path, int depth, bool open)
{
    auto* entry = new QListWidgetItem(
        style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirIcon),
        StepIn.repeated(depth) + label, this);
    entry->setData(FolderRole, path);
    entry->setToolTip(path);
}

} // namespace editor
