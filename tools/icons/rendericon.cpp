// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG picture into square PNG files of the given sizes, for the desktop's icon
// theme: rendericon <picture.svg> <output-folder> <size>... writes <folder>/<size>.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    // QGuiApplication picks its platform plugin while it is constructed, so this must be set
    // first; with the offscreen plugin no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: rendericon <picture.svg> <output-folder> <size>...\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "rendericon: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QDir folder(args.at(2));
    folder.mkpath(".");
    for (const QString& sizeText : args.mid(3)) {
        const int size = sizeText.toInt();
        // Text that is not a number makes toInt return 0, so it is turned away here too. Sizes
        // listed before the bad one have already been written.
        if (size <= 0 || size > 4096) {
            std::fprintf(stderr, "rendericon: bad size %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, and the picture may leave parts unpainted.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // Painting has to be finished before the image is saved.
        painter.end();
        // The name keeps the size as typed: "016" renders 16 pixels into 016.png.
        const QString path = folder.filePath(sizeText + ".png");
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "rendericon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
