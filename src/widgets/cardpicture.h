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
// Qt can decode. With a valid `atLeast`, a picture that is more than twice as large on both sides
// is decoded smaller (decodedSize()), so a photo costs the time and memory of the size it is
// shown at, not those of the camera.
QImage pictureFile(const QString& path, QSize atLeast = {});
// The size pictureFile() decodes a picture of `picture` at: its own, or the smallest of its
// aspect that covers `atLeast`, whichever is smaller on both sides by at least half.
QSize decodedSize(QSize picture, QSize atLeast);
// Whether pictureFile() gives a picture for `path`, decoded at a few pixels only.
bool isShowablePicture(const QString& path);

// The size a picture is decoded at to be stretched over `card`: twice the card, from which the
// smooth stretch looks as it does from the full picture.
inline QSize faceSourceSize(QSize card) { return card * 2; }

// A picture stretched over a whole card of `size`, with the card's rounded corners and a thin
// frame; a null pixmap for a null picture.
QPixmap cardPicture(const QImage& picture, QSize size);
// The same face as an image, which any thread may paint.
QImage cardFace(const QImage& picture, QSize size);
// The picture of `path` as a card shows it, decoded at faceSourceSize(); a null pixmap when
// pictureFile() gives none.
QPixmap cardPicture(const QString& path, QSize size);
QImage cardFace(const QString& path, QSize size);

// The face of a picture card whose file cannot be shown, saying so in `caption`.
QPixmap missingPictureFace(QSize size, const QString& caption);

} // namespace widgets
