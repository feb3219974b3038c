// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/cardpicture.h"

#include "platform/atomicfile.h"
#include "platform/twips.h"
#include "widgets/widgetslog.h"

#include <QFileInfo>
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

QImage pictureFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    // No bytes at all (refused or missing) is told apart from bytes that hold no picture, so each
    // case gets its own log line.
    const auto bytes = platform::readRegularFile(path, MaxPictureFileBytes);
    if (!bytes) {
        if (!QFileInfo::exists(path)) // other refusals are logged where the file is read
            qCInfo(lcWidgets) << "no picture at" << path;
        return {};
    }
    QImage picture = QImage::fromData(*bytes);
    if (picture.isNull())
        qCInfo(lcWidgets) << "refused" << path << "as not a picture Qt can read";
    return picture;
}

QPixmap cardPicture(const QImage& picture, QSize size)
{
    if (picture.isNull())
        return {};
    QPixmap face(size);
    // A new pixmap has undefined contents. What lies outside the rounded corners is not painted
    // later and has to be clear from the start.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(face.rect()), CardCornerRadius, CardCornerRadius);
    painter.setClipPath(corners);
    // Fills the whole rectangle, so the picture's proportions give way to the card's.
    painter.drawImage(face.rect(), picture);
    // The frame is drawn without the clip, which would otherwise cut into its outer edge at the
    // corners.
    painter.setClipping(false);
    painter.setPen(QPen(PictureFrameColour, 1.5));
    // A pen of 1.5 reaches 0.75 to either side of its line. Moving the line in by 0.75 keeps the
    // frame inside the pixmap, and the radius shrinks as much, to 7.25, so that its outer edge
    // follows the card's corners.
    painter.drawRoundedRect(QRectF(face.rect()).adjusted(0.75, 0.75, -0.75, -0.75),
                            CardCornerRadius - 0.75, CardCornerRadius - 0.75);
    return face;
}

QPixmap cardPicture(const QString& path, QSize size)
{
    return cardPicture(pictureFile(path), size);
}

QPixmap missingPictureFace(QSize size, const QString& caption)
{
    QPixmap face(size);
    face.fill(QColor(236, 232, 222));
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 140, 125), 2, Qt::DashLine));
    // The dashed line stays 4 pixels inside the edge, and the face itself is opaque with square
    // corners.
    painter.drawRoundedRect(QRectF(face.rect()).adjusted(4, 4, -4, -4), 6, 6);
    painter.setPen(QColor(110, 100, 90));
    painter.setFont(platform::screenFont(8.25, true));
    painter.drawText(face.rect(), Qt::AlignCenter, caption);
    return face;
}

} // namespace widgets
