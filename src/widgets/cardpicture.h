// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace widgets
{

// Picture files as cards show them, shared by the board and the editor's sample area.

// No picture of a gameset comes near this; a larger file is shown as a missing picture.
inline constexpr qint64 MaxPictureFileBytes = 32 * 1024 * 1024;

// The picture of a regular file, read so that a pipe or a device never blocks; a null image when
// the file is missing, is no regular file, is larger than any gameset picture or holds no picture
// Qt can decode.
QImage pictureFile(const QString& path);

// A picture stretched over a whole card of `size`, with the card's rounded corners and a thin
// frame; a null pixmap for a null picture.
QPixmap cardPicture(const QImage& picture, QSize size);
// The picture of `path` as a card shows it; a null pixmap when pictureFile() gives none.
QPixmap cardPicture(const QString& path, QSize size);

// The face of a picture card whose file cannot be shown, saying so in `caption`.
QPixmap missingPictureFace(QSize size, const QString& caption);

} // namespace widgets
