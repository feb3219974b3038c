#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace widgets
{

// Picture files as cards show them, shared by the board and the editor's sample area.

// The picture of a readable regular file; a null image when the file is missing, is no regular
// file (a pipe is never opened) or holds no picture Qt can decode.
QImage pictureFile(const QString& path);

// A picture stretched to a card of `size`.
QPixmap cardPicture(const QImage& picture, QSize size);
// The picture of `path` stretched to `size`; a null pixmap when pictureFile() gives none.
QPixmap cardPicture(const QString& path, QSize size);

// The face of a picture card whose file cannot be shown, saying so in `caption`.
QPixmap missingPictureFace(QSize size, const QString& caption);

} // namespace widgets
