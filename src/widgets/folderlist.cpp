// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/folderlist.h"

#include "platform/filesystem.h"

#include <QDir>
#include <QHeaderView>
#include <QImageReader>
#include <QStyle>
#include <initializer_list>

namespace widgets
{
namespace
{

constexpr int PathRole = Qt::UserRole;
constexpr int IndentPixels = 6;
constexpr int IconPixels = 16;
const QString UpEntry = QStringLiteral("[..]");

// The style's own folder pictures, read as PNG without asking the image format plugins: an
// automatic format search loads every plugin, and their libraries, while the first window is
// made. False when one cannot be read.
bool addBuiltInPictures(QIcon& icon, const QString& name, QIcon::State state,
                        std::initializer_list<int> sides)
{
    for (const int side : sides) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                .arg(name)
                                .arg(side),
                            "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            return false;
        icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal, state);
    }
    return true;
}

// As the style composes them: the open folder in its smallest size only; the closed folder
// in three sizes, showing the open picture in the open state, which the list's expanded
// entries are in.
QIcon builtInFolderIcon(QStyle::StandardPixmap which)
{
    const QString open = QStringLiteral("diropen");
    QIcon icon;
    const bool read =
        which == QStyle::SP_DirOpenIcon
            ? addBuiltInPictures(icon, open, QIcon::Off, {16})
            : addBuiltInPictures(icon, QStringLiteral("dirclosed"), QIcon::Off, {16, 32, 128}) &&
                  addBuiltInPictures(icon, open, QIcon::On, {16, 32, 128});
    return read ? icon : QIcon();
}

// Without a desktop icon theme (none, or only the fallback theme, which has no folders) the
// style draws its built-in pictures; those are read here directly, sparing the search of the
// theme's index.
QIcon folderIcon(const QStyle& style, QStyle::StandardPixmap which)
{
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor")) {
        const QIcon icon = builtInFolderIcon(which);
        if (!icon.isNull())
            return icon;
    }
    return style.standardIcon(which);
}

} // namespace

FolderList::FolderList(const platform::FileSystem& files, QWidget* parent, Layout layout)
    : QTreeWidget(parent), m_files(files), m_layout(layout),
      m_openIcon(folderIcon(*style(), QStyle::SP_DirOpenIcon)),
      m_closedIcon(folderIcon(*style(), QStyle::SP_DirIcon))
{
    if (layout == Layout::UpEntry)
        m_upIcon = style()->standardIcon(QStyle::SP_FileDialogToParent);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(layout == Layout::WayDown ? IndentPixels : 0);
    // The style's open and closed folder icons come in different sizes.
    setIconSize(QSize(IconPixels, IconPixels));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A name too long for the narrow list is shortened in the middle; its tool tip has it whole.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(true);
    setTextElideMode(Qt::ElideMiddle);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { activate(item->data(0, PathRole).toString()); });
}

// Every level is always open: no branch arrows.
void FolderList::drawBranches(QPainter*, const QRect&, const QModelIndex&) const {}

// The list is shown anew on a refusal: a folder that is gone leaves it.
void FolderList::activate(const QString& folder)
{
    if (!m_files.entryInfo(folder).canOpen) {
        rebuild();
        emit pathRefused(folder);
        return;
    }
    if (m_followsChoice)
        setPath(folder);
    else
        emit pathChosen(folder);
}

bool FolderList::setPath(const QString& folder)
{
    if (folder.isEmpty() || !m_files.entryInfo(folder).canOpen)
        return false;
    const QString cleaned = QDir::cleanPath(QDir(folder).absolutePath());
    if (cleaned == m_path)
        return true;
    m_path = cleaned;
    rebuild();
    emit pathChanged(m_path);
    return true;
}

QStringList FolderList::subFolders() const
{
    return m_files.subFolders(m_path);
}

QTreeWidgetItem* FolderList::entryFor(const QString& path) const
{
    for (QTreeWidgetItemIterator it(const_cast<FolderList*>(this)); *it; ++it) {
        if ((*it)->data(0, PathRole).toString() == path)
            return *it;
    }
    return nullptr;
}

void FolderList::rebuild()
{
    clear();
    if (m_layout == Layout::WayDown)
        listWayDown();
    else
        listUpEntry();
}

void FolderList::listWayDown()
{
    QTreeWidgetItem* current =
        addEntry(nullptr, QStringLiteral("/"), QStringLiteral("/"), m_openIcon);
    QString walked;
    for (const QString& part : m_path.split('/', Qt::SkipEmptyParts)) {
        walked += '/' + part;
        current = addEntry(current, part, walked, m_openIcon);
    }
    const QString base = m_path == QLatin1String("/") ? QString() : m_path;
    for (const QString& name : subFolders())
        addEntry(current, name, base + '/' + name, m_closedIcon);
    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
}

void FolderList::listUpEntry()
{
    addEntry(nullptr, UpEntry, QDir::cleanPath(m_path + QStringLiteral("/..")), m_upIcon);
    // The folder the list is in, named under the way up, as its current entry.
    setCurrentItem(addEntry(nullptr, QDir(m_path).dirName(), m_path, m_openIcon));
    const QString base = m_path == QLatin1String("/") ? QString() : m_path;
    for (const QString& name : subFolders())
        addEntry(nullptr, name, base + '/' + name, m_closedIcon);
}

QTreeWidgetItem* FolderList::addEntry(QTreeWidgetItem* parent, const QString& label,
                                      const QString& path, const QIcon& icon)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setIcon(0, icon);
    item->setText(0, label);
    item->setData(0, PathRole, path);
    item->setToolTip(0, path);
    return item;
}

} // namespace widgets
