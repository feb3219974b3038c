// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using artwork::Picture;

namespace
{

// Selects the checks a picture gets: how much of it must be opaque, and which text colour it is
// measured against, if one at all.
enum class Kind {
    LightScreen, // black text stands on it
    Board,       // light labels stand on it
    Card,        // a card picture, may have round corners
    Button,      // a small image, transparent around its shape
};

struct Case {
    Picture which;
    const char* name;
    QSize size;
    Kind kind;
};

// Sizes are in logical pixels. They are also the sizes expected when a picture is asked for
// without one, so an entry must match its picture's own size. The names become test names and must
// stay unique, made of letters, digits and underscores.
const Case cases[] = {
    {Picture::LauncherBackground, "launcher", {640, 480}, Kind::LightScreen},
    {Picture::StatsBackground, "stats", {494, 303}, Kind::LightScreen},
    {Picture::OneStatBackground, "onestat", {494, 303}, Kind::LightScreen},
    {Picture::TimedGameBackground, "timedgame", {494, 304}, Kind::LightScreen},
    {Picture::AboutBackground, "about", {491, 181}, Kind::LightScreen},
    {Picture::EditorBackground, "editor", {640, 480}, Kind::LightScreen},
    {Picture::InstallerBackground, "installer", {636, 462}, Kind::LightScreen},
    {Picture::Board20, "board20", {643, 490}, Kind::Board},
    {Picture::Board30, "board30", {778, 590}, Kind::Board},
    {Picture::Board42, "board42", {900, 641}, Kind::Board},
    {Picture::CardBack, "cardback", {113, 81}, Kind::Card},
    {Picture::TextCardFace, "textcard", {113, 81}, Kind::Card},
    {Picture::SoundFrame1, "sound1", {113, 81}, Kind::Card},
    {Picture::SoundFrame2, "sound2", {113, 81}, Kind::Card},
    {Picture::SoundFrame3, "sound3", {113, 81}, Kind::Card},
    {Picture::SoundFrame4, "sound4", {113, 81}, Kind::Card},
    {Picture::SoundFrame5, "sound5", {113, 81}, Kind::Card},
    {Picture::SoundFrame6, "sound6", {113, 81}, Kind::Card},
    {Picture::SoundFrame7, "sound7", {113, 81}, Kind::Card},
    {Picture::Stop, "stop", {25, 25}, Kind::Button},
    {Picture::Repeat, "repeat", {52, 25}, Kind::Button},
    {Picture::AppIcon, "icon", {64, 64}, Kind::Button},
    {Picture::Person, "person", {20, 20}, Kind::Button},
    {Picture::Computer, "computer", {20, 20}, Kind::Button},
};

// The scale the test run was started with, 1 when the variable is unset. A value that is no number
// gives 0, which then fails the comparison with the application's ratio.
qreal expectedScale()
{
    return qEnvironmentVariableIsSet("TWZ_EXPECTED_SCALE")
               ? qEnvironmentVariable("TWZ_EXPECTED_SCALE").toDouble()
               : 1.0;
}

// Relative luminance and contrast ratio as used for text legibility.
double luminance(QRgb c)
{
    // Worked out once for the 256 channel values, as measure() needs three of them for each opaque
    // pixel. Values up to 10 take the linear branch (10 / 255 = 0.0392), 11 and above the power.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            table[i] = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[qRed(c)] + 0.7152 * linear[qGreen(c)] + 0.0722 * linear[qBlue(c)];
}

// The order of the colours does not matter: the lighter one goes on top, so the result is at least
// 1. White against black gives 1.05 / 0.05 = 21.
double contrast(QRgb a, QRgb b)
{
    double la = luminance(a), lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// The image is in device pixels. ARGB32 is what measure() needs: it reads the scan lines as QRgb,
// with colours not multiplied by alpha.
QImage image(Picture which, QSize size)
{
    return artwork::picture(which, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels that are partly transparent count as neither opaque nor transparent. The contrast starts
// far above the possible 21, so the first opaque pixel replaces it; without one it stays there.
struct Stats {
    int opaque = 0;
    int transparent = 0;
    int colours = 0;
    double worstContrast = 1e9;
    QPoint worstAt;
};

std::ostream& operator<<(std::ostream& os, const Stats& s)
{
    return os << "worst contrast " << s.worstContrast << " at " << s.worstAt.x() << ","
              << s.worstAt.y();
}

// Counts the pixels of `area` (an ARGB32 image) and finds the one where text of `textColour`
// would read worst.
Stats measure(const QImage& img, QRect area, QColor textColour)
{
    Stats s;
    QSet<QRgb> seen;
    const QRgb text = textColour.rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) == 0)
                ++s.transparent;
            // The set stops growing at 1000 colours, which bounds the work on large backgrounds;
            // the tests only ask for more than 8.
            if (seen.size() < 1000)
                seen.insert(p);
            if (qAlpha(p) != 255)
                continue;
            ++s.opaque;
            const double c = contrast(p, text);
            if (c < s.worstContrast) {
                s.worstContrast = c;
                s.worstAt = QPoint(x, y);
            }
        }
    }
    s.colours = seen.size();
    return s;
}

// Position and size are rounded separately. At scale 1.5 the rectangle 8,8 97x65 becomes 12,12
// 146x98.
QRect devicePixels(QRectF logical, qreal scale)
{
    return QRect(qRound(logical.x() * scale), qRound(logical.y() * scale),
                 qRound(logical.width() * scale), qRound(logical.height() * scale));
}

class EveryPicture : public testing::TestWithParam<Case>
{
};

TEST_P(EveryPicture, RendersAtTheDisplayScaleWithRealContent)
{
    const Case& c = GetParam();
    const qreal scale = expectedScale();
    // Stops here on a mismatch, since the size checks below all build on this scale.
    ASSERT_DOUBLE_EQ(qGuiApp->devicePixelRatio(), scale);

    const QPixmap pixmap = artwork::picture(c.which, c.size);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), scale);
    // QSize rounds each side after scaling: 25x25 at 1.5 is expected as 38x38.
    EXPECT_EQ(pixmap.size(), c.size * scale);
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), c.size);

    const QImage img = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const Stats whole = measure(img, img.rect(), Qt::black);
    const int pixels = img.width() * img.height();
    EXPECT_GT(whole.colours, 8) << "looks like a flat fill";
    switch (c.kind) {
    case Kind::LightScreen:
    case Kind::Board:
        EXPECT_EQ(whole.opaque, pixels) << "a background must cover its window";
        break;
    // At scale 1 a card has 9153 pixels and needs more than 8695 opaque ones, so at most 457 may
    // be see-through or blended.
    case Kind::Card:
        // Only the rounded corners may show the board through.
        EXPECT_GT(whole.opaque, pixels * 95 / 100);
        break;
    case Kind::Button:
        EXPECT_GT(whole.opaque, pixels / 3);
        break;
    }
    // The central fifth in each direction; for a card at scale 1 that is 23x16 pixels at 45,32.
    const QRect middle = devicePixels(QRectF(c.size.width() * 0.4, c.size.height() * 0.4,
                                             c.size.width() * 0.2, c.size.height() * 0.2),
                                      scale);
    EXPECT_EQ(measure(img, middle, Qt::black).transparent, 0) << "hole in the middle";
}

TEST_P(EveryPicture, IsCachedPerSize)
{
    const Case& c = GetParam();
    const QPixmap first = artwork::picture(c.which, c.size);
    // An equal key means both pixmaps share the same data; a picture rendered again would have a
    // new key.
    EXPECT_EQ(artwork::picture(c.which, c.size).cacheKey(), first.cacheKey());
    const QPixmap other = artwork::picture(c.which, c.size + QSize(7, 3));
    EXPECT_NE(other.cacheKey(), first.cacheKey());
    EXPECT_EQ(other.deviceIndependentSize().toSize(), c.size + QSize(7, 3));
}

INSTANTIATE_TEST_SUITE_P(Artwork, EveryPicture, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Artwork, BlackTextReadsEverywhereOnLightScreens)
{
    for (const Case& c : cases) {
        if (c.kind != Kind::LightScreen)
            continue;
        const QImage img = image(c.which, c.size);
        const Stats s = measure(img, img.rect(), Qt::black);
        // Against black, a ratio of 10 means a luminance of at least 0.45 at the darkest pixel.
        EXPECT_GE(s.worstContrast, 10.0) << c.name << ": " << s;
    }
}

TEST(Artwork, LightLabelsReadEverywhereOnBoards)
{
    // The board's labels draw in the menu background colour of the desktop theme.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    ASSERT_TRUE(fusion);
    const QPalette palette = fusion->standardPalette();
    for (QColor label : {palette.color(QPalette::Window), palette.color(QPalette::Button)}) {
        for (const Case& c : cases) {
            if (c.kind != Kind::Board)
                continue;
            const QImage img = image(c.which, c.size);
            const Stats s = measure(img, img.rect(), label);
            EXPECT_GE(s.worstContrast, 4.5)
                << c.name << " against " << label.name().toStdString() << ": " << s;
        }
    }
}

TEST(Artwork, DarkBoldTextReadsOnTheTextCard)
{
    const QImage img = image(Picture::TextCardFace, {113, 81});
    // Leaves out a border of 8 logical pixels on each side of the 113x81 card, so its edge and
    // corners are not held to the limit.
    const QRect inner = devicePixels(QRectF(8, 8, 97, 65), expectedScale());
    const Stats s = measure(img, inner, Qt::black);
    EXPECT_GE(s.worstContrast, 15.0) << s;
}

TEST(Artwork, EveryPictureIsItsOwn)
{
    // Rendered at one size, no two pictures may be the same: each name reaches its own file,
    // and the seven sound frames really move.
    const QSize size(113, 81);
    // Each pair is compared once, 276 for the 24 pictures. Images of unlike sizes would differ
    // whatever they show, hence the common size.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QImage first = image(cases[i].which, size);
        for (size_t j = i + 1; j < std::size(cases); ++j)
            EXPECT_NE(first, image(cases[j].which, size)) << cases[i].name << " " << cases[j].name;
    }
}

TEST(Artwork, EmptySizeGivesThePicturesOwnSize)
{
    for (const Case& c : cases) {
        if (c.which == Picture::AppIcon)
            continue; // drawn at any square size, asked for through appIcon()
        EXPECT_EQ(artwork::picture(c.which, QSize()).deviceIndependentSize().toSize(), c.size)
            << c.name;
    }
}

TEST(Artwork, ResizedBackgroundKeepsCoveringTheWindow)
{
    // A sizable window asks for other proportions than the picture has.
    for (QSize size : {QSize(1200, 462), QSize(636, 900), QSize(100, 40)}) {
        // Covers a wider, a taller and a much smaller shape; one pixel that is not fully opaque
        // fails the check.
        const QImage img = image(Picture::InstallerBackground, size);
        EXPECT_EQ(measure(img, img.rect(), Qt::black).opaque, img.width() * img.height())
            << size.width() << "x" << size.height();
    }
}

TEST(Artwork, AppIconHasTheDesktopSizes)
{
    const QIcon icon = artwork::appIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
        // The ratio of 1.0 keeps the result at `side` pixels even when the tests run at a larger
        // display scale.
        const QImage img = icon.pixmap(QSize(side, side), 1.0).toImage();
        EXPECT_EQ(img.size(), QSize(side, side)) << side;
        // More than half must be solid: at 16x16 that is at least 129 of 256 pixels.
        EXPECT_GT(measure(img.convertToFormat(QImage::Format_ARGB32), img.rect(), Qt::black).opaque,
                  side * side / 2)
            << side;
    }
}

} // namespace
