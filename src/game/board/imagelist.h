// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "artwork/artwork.h"

#include <QList>
#include <QPixmap>
#include <QSize>

// Numbered pictures, counted from 1, each rendered from the artwork at its size when first used.
class ImageList
{
public:
    struct Entry {
        artwork::Picture picture;
        QSize size;
    };

    explicit ImageList(QList<Entry> entries);

    const QPixmap& image(int number);
    int count() const { return int(m_entries.size()); }

private:
    QList<Entry> m_entries;
    QList<QPixmap> m_rendered;
};
