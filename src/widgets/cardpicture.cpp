// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/cardpicture.h"

#include "platform/atomicfile.h"
#include "platform/twips.h"
#include "widgets/widgetslog.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace widgets
{
namespace
{

// The corners of the card artwork, which picture faces share.
constexpr qreal CardCornerRadius = 8.0;
const QColor PictureFrameColour(0xe6, 0xd2, 0xb0);

} // namespace

QSize decodedSize(QSize picture, QSize atLeast)
{
    // A reader that can't tell the size gives an invalid one, which counts as empty and goes back
    // unchanged, so pictureFile() then decodes at full size.
    if (!atLeast.isValid() || atLeast.isEmpty() || picture.isEmpty())
        return picture;
    // For 4000x3000 and at least 200x300 this gives 400x300: the height decides, and the width
    // overshoots.
    const QSize covering = picture.scaled(atLeast, Qt::KeepAspectRatioByExpanding);
    // Both sides must at least halve: 4000x3000 passes with 800 and 600, while 700x500 covers at
    // 420x300 and stays whole, as 840 exceeds 700. This also rules out enlarging.
    if (2 * covering.width() > picture.width() || 2 * covering.height() > picture.height())
        return picture;
    return covering;
}

QImage pictureFile(const QString& path, QSize atLeast)
{
    if (path.isEmpty())
        return {};
    auto bytes = platform::readRegularFile(path, MaxPictureFileBytes);
    if (!bytes) {
        if (!QFileInfo::exists(path)) // other refusals are logged where the file is read
            qCInfo(lcWidgets) << "no picture at" << path;
        return {};
    }
    // The buffer reads from `bytes` without copying, so `bytes` must outlive the reader.
    QBuffer buffer(&*bytes);
    QImageReader reader(&buffer);
    const QSize size = decodedSize(reader.size(), atLeast);
    if (size.isValid() && size != reader.size())
        reader.setScaledSize(size); // JPEG decodes at 1/2, 1/4 or 1/8 of its size on the way
    QImage picture = reader.read();
    if (picture.isNull())
        qCInfo(lcWidgets) << "refused" << path << "as not a picture Qt can read";
    return picture;
}

bool isShowablePicture(const QString& path)
{
    // Decodes the pixels too, so a good header alone is not enough.
    return !pictureFile(path, QSize(1, 1)).isNull();
}

QPixmap cardPicture(const QImage& picture, QSize size)
{
    return QPixmap::fromImage(cardFace(picture, size));
}

QImage cardFace(const QImage& picture, QSize size)
{
    if (picture.isNull())
        return {};
    QImage face(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and the corners outside the clip are never painted.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(face.rect()), CardCornerRadius, CardCornerRadius);
    painter.setClipPath(corners);
    painter.drawImage(face.rect(), picture);
    // The clip would otherwise also trim the frame's smoothed outer edge.
    painter.setClipping(false);
    painter.setPen(QPen(PictureFrameColour, 1.5));
    // Half the 1.5 pen lies on each side of its path, so an inset of 0.75 puts the frame's outer
    // edge on the card's edge, and radius 7.25 plus 0.75 matches the clip's 8.
    painter.drawRoundedRect(QRectF(face.rect()).adjusted(0.75, 0.75, -0.75, -0.75),
                            CardCornerRadius - 0.75, CardCornerRadius - 0.75);
    return face;
}

QPixmap cardPicture(const QString& path, QSize size)
{
    return QPixmap::fromImage(cardFace(path, size));
}

QImage cardFace(const QString& path, QSize size)
{
    // A null picture passes through and comes back as a null face.
    return cardFace(pictureFile(path, faceSourceSize(size)), size);
}

QPixmap missingPictureFace(QSize size, const QString& caption)
{
    QPixmap face(size);
    face.fill(QColor(236, 232, 222));
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 140, 125), 2, Qt::DashLine));
    painter.drawRoundedRect(QRectF(face.rect()).adjusted(4, 4, -4, -4), 6, 6);
    painter.setPen(QColor(110, 100, 90));
    painter.setFont(platform::screenFont(8.25, true));
    // Without a word-wrap flag, only line breaks in `caption` start new lines.
    painter.drawText(face.rect(), Qt::AlignCenter, caption);
    return face;
}

} // namespace widgets
