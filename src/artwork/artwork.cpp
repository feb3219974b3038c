// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/artwork.h"

#include <QCache>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <future>

namespace artwork
{

namespace
{

enum class Fit {
    Stretch, // the picture fills its control exactly, as a card or a button image does
    Cover,   // backgrounds keep their proportions and are cropped to the window
};

struct Entry {
    const char* file;
    Fit fit;
};

Entry entry(Picture which)
{
    switch (which) {
    case Picture::LauncherBackground:
        return {"launcher.svg", Fit::Cover};
    case Picture::StatsBackground:
        return {"stats.svg", Fit::Cover};
    case Picture::OneStatBackground:
        return {"onestat.svg", Fit::Cover};
    case Picture::TimedGameBackground:
        return {"timedgame.svg", Fit::Cover};
    case Picture::AboutBackground:
        return {"about.svg", Fit::Cover};
    case Picture::EditorBackground:
        return {"editor.svg", Fit::Cover};
    case Picture::InstallerBackground:
        return {"installer.svg", Fit::Cover};
    case Picture::Board20:
        return {"board20.svg", Fit::Cover};
    case Picture::Board30:
        return {"board30.svg", Fit::Cover};
    case Picture::Board42:
        return {"board42.svg", Fit::Cover};
    case Picture::CardBack:
        return {"cardback.svg", Fit::Stretch};
    case Picture::TextCardFace:
        return {"textcard.svg", Fit::Stretch};
    case Picture::SoundFrame1:
        return {"sound1.svg", Fit::Stretch};
    case Picture::SoundFrame2:
        return {"sound2.svg", Fit::Stretch};
    case Picture::SoundFrame3:
        return {"sound3.svg", Fit::Stretch};
    case Picture::SoundFrame4:
        return {"sound4.svg", Fit::Stretch};
    case Picture::SoundFrame5:
        return {"sound5.svg", Fit::Stretch};
    case Picture::SoundFrame6:
        return {"sound6.svg", Fit::Stretch};
    case Picture::SoundFrame7:
        return {"sound7.svg", Fit::Stretch};
    case Picture::Stop:
        return {"stop.svg", Fit::Stretch};
    case Picture::Repeat:
        return {"repeat.svg", Fit::Stretch};
    case Picture::AppIcon:
        return {"icon.svg", Fit::Stretch};
    case Picture::Person:
        return {"person.svg", Fit::Stretch};
    case Picture::Computer:
        return {"computer.svg", Fit::Stretch};
    }
    return {"icon.svg", Fit::Stretch};
}

QRectF targetRect(QSizeF natural, QSizeF size, Fit fit)
{
    if (fit == Fit::Stretch || natural.isEmpty())
        return QRectF(QPointF(0, 0), size);
    const QSizeF scaled = natural.scaled(size, Qt::KeepAspectRatioByExpanding);
    return QRectF(
        QPointF((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2),
        scaled);
}

// A picture with no transparent pixel becomes opaque, so that making a pixmap of it neither
// scans nor converts it (1.7 ms for the launcher's background).
void dropUnusedAlpha(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto opaque = [](QRgb pixel) { return qAlpha(pixel) == 255; };
        if (!std::all_of(line, line + image.width(), opaque))
            return;
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

// Paints into an image, which any thread may do once the application exists.
QImage renderImage(Picture which, QSize size, qreal scale)
{
    const Entry e = entry(which);
    QSvgRenderer renderer(QStringLiteral(":/artwork/") + QLatin1String(e.file));
    if (!renderer.isValid())
        return {};
    if (!size.isValid() || size.isEmpty())
        size = renderer.defaultSize();
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter works in logical pixels: the image's ratio scales it up.
    renderer.render(&painter, targetRect(renderer.viewBoxF().size(), QSizeF(size), e.fit));
    painter.end();
    dropUnusedAlpha(image);
    return image;
}

qreal displayScale()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

struct CacheKey {
    Picture which;
    QSize size;
    qreal scale;
    bool operator==(const CacheKey&) const = default;
};

size_t qHash(const CacheKey& key, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(key.which), key.size.width(), key.size.height(),
                      key.scale);
}

// Rendered pictures live as long as the application: pixmaps must not outlive it.
struct Caches {
    // Least recently used renders go first, so resizing a window does not pile them up.
    QCache<CacheKey, QPixmap> pictures{64 * 1024}; // cost in KiB
    QHash<CacheKey, std::shared_future<QImage>> preparing;
    QIcon icon;
};

Caches* caches = nullptr;

Caches& theCaches()
{
    if (!caches) {
        caches = new Caches;
        qAddPostRoutine([] {
            delete caches;
            caches = nullptr;
        });
    }
    return *caches;
}

QIcon renderIcon()
{
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Icon sizes are device pixels: render each at scale 1.
        icon.addPixmap(QPixmap::fromImage(renderImage(Picture::AppIcon, QSize(side, side), 1.0)));
    }
    return icon;
}

} // namespace

void prepare(Picture which, QSize size)
{
    Caches& caches = theCaches();
    const CacheKey key{which, size, displayScale()};
    if (caches.pictures.contains(key) || caches.preparing.contains(key))
        return;
    caches.preparing.insert(key, std::async(std::launch::async, renderImage, which, size,
                                            key.scale).share());
}

QPixmap picture(Picture which, QSize size)
{
    Caches& caches = theCaches();
    QCache<CacheKey, QPixmap>& cache = caches.pictures;
    const CacheKey key{which, size, displayScale()};
    if (const QPixmap* found = cache.object(key))
        return *found;
    const std::shared_future<QImage> prepared = caches.preparing.take(key);
    QPixmap pixmap = QPixmap::fromImage(prepared.valid() ? prepared.get()
                                                         : renderImage(which, size, key.scale));
    const qint64 kib = qint64(pixmap.width()) * pixmap.height() * 4 / 1024;
    cache.insert(key, new QPixmap(pixmap), qMax<qint64>(1, kib));
    return pixmap;
}

QIcon appIcon()
{
    QIcon& icon = theCaches().icon;
    if (icon.isNull())
        icon = renderIcon();
    return icon;
}

} // namespace artwork
