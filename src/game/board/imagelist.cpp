// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/imagelist.h"

// m_entries is declared first, so it already holds the list when m_rendered takes its size.
ImageList::ImageList(QList<Entry> entries)
    : m_entries(std::move(entries)), m_rendered(m_entries.size())
{
}

const QPixmap& ImageList::image(int number)
{
    QPixmap& rendered = m_rendered[number - 1];
    // Null marks a picture not rendered yet; one that renders to null is tried again next time.
    if (rendered.isNull()) {
        const Entry& entry = m_entries.at(number - 1);
        rendered = artwork::picture(entry.picture, entry.size);
    }
    return rendered;
}
