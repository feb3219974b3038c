#include "widgets/cardpicture.h"

#include "platform/twips.h"

#include <QFileInfo>
#include <QPainter>

namespace widgets
{

QImage pictureFile(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || !file.isReadable())
        return {};
    return QImage(path);
}

QPixmap cardPicture(const QImage& picture, QSize size)
{
    if (picture.isNull())
        return {};
    return QPixmap::fromImage(picture).scaled(size, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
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
    painter.drawRoundedRect(QRectF(face.rect()).adjusted(4, 4, -4, -4), 6, 6);
    painter.setPen(QColor(110, 100, 90));
    painter.setFont(platform::screenFont(8.25, true));
    painter.drawText(face.rect(), Qt::AlignCenter, caption);
    return face;
}

} // namespace widgets
