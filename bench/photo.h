// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <QtMath>

#include <algorithm>

// A JPEG with the detail of a photo: overlapping gradients, a fine texture and grain, so that
// it decodes as slowly as a camera's picture of its size (a flat colour decodes many times
// faster).
inline void writePhoto(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator grain(size.width());
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double u = double(x) / size.width(), v = double(y) / size.height();
            const double texture = 30 * qSin(x * 0.21 + qSin(y * 0.05) * 4) * qCos(y * 0.17);
            const int noise = int(grain.bounded(48)) - 24;
            line[x] = qRgb(std::clamp(int(200 * u + texture) + noise, 0, 255),
                           std::clamp(int(90 + 120 * v - texture) + noise, 0, 255),
                           std::clamp(int(160 * (1 - u * v) + texture / 2) + noise, 0, 255));
        }
    }
    image.save(path, "JPG", 90);
}
