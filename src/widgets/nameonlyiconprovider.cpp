// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/nameonlyiconprovider.h"

#include <QFileDialog>
#include <QFileInfo>

namespace widgets
{

// Gives a file dialog its icons and type names by matching file names against the MIME database,
// leaving folders and special entries to Qt's own provider.
QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (!info.isFile())
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    const QIcon themed =
        QIcon::fromTheme(m_types.mimeTypeForFile(info, QMimeDatabase::MatchExtension).iconName());
    // An icon theme may lack the type's icon; the generic file icon then stands in.
    return themed.isNull() ? QFileIconProvider::icon(File) : themed;
}

// Entries that are no regular file (folders, devices, pipes) are named without being opened.
QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType type = m_types.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return type.comment().isEmpty() ? type.name() : type.comment();
}

void NameOnlyIconProvider::setOn(QFileDialog& dialog)
{
    // Static because the dialog does not own its provider, which must outlive it.
    static NameOnlyIconProvider provider;
    dialog.setIconProvider(&provider);
}

} // namespace widgets
