#include "installer/folderlist.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QStyle>
#include <initializer_list>

namespace installer
{
namespace
{

constexpr int PathRole = Qt::UserRole;
constexpr int IndentPixels = 6;

// The style's own folder pictures, read as PNG without asking the image format plugins: an
// automatic format search loads every plugin, and their libraries, while the first window is
// made. False when one cannot be read.
bool addBuiltInPictures(QIcon& icon, const QString& name, QIcon::State state,
                        std::initializer_list<int> sides)
{
    for (const int side : sides) {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(name).arg(side),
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

FolderList::FolderList(QWidget* parent)
    : QTreeWidget(parent),
      m_openIcon(folderIcon(*style(), QStyle::SP_DirOpenIcon)),
      m_closedIcon(folderIcon(*style(), QStyle::SP_DirIcon))
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(IndentPixels);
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
