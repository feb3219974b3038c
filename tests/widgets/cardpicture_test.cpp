// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/cardfaces.h"
#include "widgets/cardpicture.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

const QSize Card(113, 81);

// A photo-like picture: gradients with noise, so that a wrong crop, stretch or turn shows.
QString writePhoto(const QTemporaryDir& dir, const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int grain = int(noise.bounded(40)) - 20;
            image.setPixel(x, y, qRgb(std::clamp(255 * x / size.width() + grain, 0, 255),
                                      std::clamp(255 * y / size.height() + grain, 0, 255),
                                      std::clamp(128 + grain, 0, 255)));
        }
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
}

// The mean difference of all channels of two images of one size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * first.width() * first.height());
}

} // namespace

TEST(CardPicture, DecodesALargePictureOnlyAsLargeAsItIsShown)
{
    struct Case {
        QSize picture, atLeast, decoded;
    };
    const Case cases[] = {
        {{320, 240}, {226, 162}, {320, 240}},     // a gameset's usual picture: whole
        {{451, 324}, {226, 162}, {451, 324}},     // not quite twice: whole
        {{452, 324}, {226, 162}, {226, 162}},     // twice: half
        {{4000, 3000}, {226, 162}, {226, 169}},   // a photo: covers the card, keeps its aspect
        {{3000, 4000}, {226, 162}, {226, 301}},   // upright
        {{8000, 1000}, {226, 162}, {1296, 162}},  // a panorama keeps its width's detail
        {{4000, 3000}, {}, {4000, 3000}},         // no size asked: whole
    };
    for (const Case& c : cases)
        EXPECT_EQ(widgets::decodedSize(c.picture, c.atLeast), c.decoded)
            << c.picture.width() << "x" << c.picture.height();

    const QTemporaryDir dir;
    const std::pair<QString, QSize> files[] = {{"photo.jpg", {4000, 3000}},
                                               {"photo.bmp", {1600, 1200}}};
    for (const auto& [name, size] : files) {
        const QImage decoded =
            widgets::pictureFile(writePhoto(dir, name, size), widgets::faceSourceSize(Card));
        EXPECT_EQ(decoded.size(), QSize(226, 169)) << name.toStdString();
    }
}

TEST(CardPicture, AFaceLooksAsWhenDrawnFromTheWholePicture)
{
    const QTemporaryDir dir;
    const QString usual = writePhoto(dir, "dog.jpg", {320, 240});
    const QImage usualFace = widgets::cardPicture(usual, Card).toImage();
    EXPECT_EQ(usualFace, widgets::cardPicture(QImage(usual), Card).toImage()) << "pixel for pixel";

    const QString photo = writePhoto(dir, "camera.jpg", {3200, 2400});
    const QImage face = widgets::cardPicture(photo, Card).toImage();
    ASSERT_EQ(face.size(), Card);
    // The grain averages out in the smaller decode; a face turned, mirrored or cropped would
    // differ by far more (a mirrored gradient by about 60).
    EXPECT_LT(meanDifference(face, widgets::cardPicture(QImage(photo), Card).toImage()), 8.0);
    EXPECT_LT(meanDifference(face, usualFace), 8.0) << "the usual picture has the same gradients";
    EXPECT_GT(meanDifference(face, widgets::cardPicture(QImage(photo).mirrored(true, false), Card)
                                       .toImage()),
              30.0);
}

TEST(CardFaces, HandsOverTheFacePaintedAtTheDeal)
{
    const QTemporaryDir dir;
    const QString photo = writePhoto(dir, "camera.jpg", {1600, 1200});
    const QString usual = writePhoto(dir, "dog.bmp", {320, 240});
    const QString missing = dir.filePath("missing.jpg");
    widgets::CardFaces faces(Card);
    faces.prepare({photo, usual, missing, photo});

    for (const QString& path : {usual, photo, dir.filePath("dog.bmp")})
        EXPECT_EQ(faces.face(path).toImage(), widgets::cardPicture(path, Card).toImage())
            << path.toStdString();
    EXPECT_TRUE(faces.face(missing).isNull());
    const QString late = writePhoto(dir, "late.jpg", {640, 480});
    EXPECT_EQ(faces.face(late).toImage(), widgets::cardPicture(late, Card).toImage())
        << "a face never prepared is painted when asked for";
}

TEST(CardFaces, EndsWhileFacesAreStillBeingPainted)
{
    const QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 12; ++i)
        paths << writePhoto(dir, QString("p%1.jpg").arg(i), {800, 600});
    auto faces = std::make_unique<widgets::CardFaces>(Card);
    faces->prepare(paths);
    EXPECT_FALSE(faces->face(paths.last()).isNull());
    faces.reset(); // waits for the painters, never leaves one writing into freed faces
}
