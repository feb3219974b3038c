// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfit.h"

#include <QFontMetricsF>
#include <functional>
#include <gtest/gtest.h>

using platform::fittedFont;
using platform::textsFit;

namespace
{

// AsGiven means the very font passed in, Shrunk a size strictly between the smallest and the
// start, and Smallest the lower limit with the texts still too large for the room.
enum class Outcome { AsGiven, Shrunk, Smallest };

// One row of the table. The room is a function because text widths depend on the font found on the
// machine, so it is worked out from the metrics instead of being written as numbers.
struct FitCase {
    const char* name;
    bool inPixels;
    QStringList texts;
    // The room, from the metrics of the starting font.
    std::function<QSizeF(const QFontMetricsF&)> room;
    int flags;
    // In the font's own unit, pixels or points, as inPixels says.
    qreal smallest;
    Outcome outcome;
};

// A QFont holds its size in one unit at a time, so each case starts from a font set purely in
// pixels or purely in points.
QFont startFont(bool inPixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    if (inPixels)
        font.setPixelSize(18);
    else
        font.setPointSizeF(13.5);
    return font;
}

// Asking for the unit the font was not set in gives -1, so the caller has to say which one it is.
qreal sizeOf(const QFont& font, bool inPixels)
{
    return inPixels ? font.pixelSize() : font.pointSizeF();
}

// Exactly the text's advance and line height with no slack, so a text measured with the same font
// just fits.
QSizeF oneLine(const QFontMetricsF& m, const QString& text)
{
    return {m.horizontalAdvance(text), m.height()};
}

const QString Sentence = QStringLiteral("A rather long sentence that needs several lines");

TEST(TextFit, DrawsTextsAsLargeAsTheyFitAndNoLarger)
{
    // In the long line cases 25 letters must go where 15 fit, so about 15/25 of the size remains:
    // near 8 of 13.5 points, or 10 of 18 pixels, both above the limit of 6. "&Begin && End" is
    // drawn as "Begin & End" with access keys and fills its room exactly; without them the extra
    // marks make it too wide. In the last case the limit of 20 lies above the starting 13.5
    // points, and the start is kept although nothing fits in 1 by 1.
    const FitCase cases[] = {
        {"a text that fits stays as given",
         false,
         {QStringLiteral("Ann")},
         [](auto& m) { return oneLine(m, QStringLiteral("Ann")); },
         Qt::TextSingleLine,
         6,
         Outcome::AsGiven},
        {"a long line shrinks in points",
         false,
         {QString(25, u'W')},
         [](auto& m) { return oneLine(m, QString(15, u'W')); },
         Qt::TextSingleLine,
         6,
         Outcome::Shrunk},
        {"a long line shrinks in pixels",
         true,
         {QString(25, u'W')},
         [](auto& m) { return oneLine(m, QString(15, u'W')); },
         Qt::TextSingleLine,
         6,
         Outcome::Shrunk},
        {"the widest of several texts decides",
         true,
         {QStringLiteral("Small"), QStringLiteral("Medium - 30 Cards")},
         [](auto& m) { return oneLine(m, QStringLiteral("Medium - 30")); },
         0,
         6,
         Outcome::Shrunk},
        {"an access key mark is not drawn",
         true,
         {QStringLiteral("&Begin && End")},
         [](auto& m) { return oneLine(m, QStringLiteral("Begin & End")); },
         Qt::TextShowMnemonic,
         6,
         Outcome::AsGiven},
        {"without access keys every & is drawn",
         true,
         {QStringLiteral("&Begin && End")},
         [](auto& m) { return oneLine(m, QStringLiteral("Begin & End")); },
         0,
         6,
         Outcome::Shrunk},
        {"wrapping fits a sentence in a tall room",
         false,
         {Sentence},
         [](auto& m) { return QSizeF(m.horizontalAdvance(Sentence) * 0.6, m.height() * 4); },
         Qt::TextWordWrap,
         6,
         Outcome::AsGiven},
        {"the same sentence on one line shrinks",
         false,
         {Sentence},
         [](auto& m) { return QSizeF(m.horizontalAdvance(Sentence) * 0.6, m.height() * 4); },
         Qt::TextSingleLine,
         6,
         Outcome::Shrunk},
        {"a word too long to wrap shrinks",
         false,
         {QStringLiteral("Donaudampfschifffahrt")},
         [](auto& m) { return QSizeF(m.horizontalAdvance(QStringLiteral("Donaudampf")), 200); },
         Qt::TextWordWrap,
         4,
         Outcome::Shrunk},
        {"an empty text still needs a line",
         false,
         {QString()},
         [](auto& m) { return QSizeF(100, m.height() / 5); },
         0,
         4,
         Outcome::Smallest},
        {"nothing fits: the smallest size",
         true,
         {Sentence},
         [](auto&) { return QSizeF(10, 4); },
         Qt::TextSingleLine,
         6,
         Outcome::Smallest},
        {"never larger than the font given",
         false,
         {QStringLiteral("x")},
         [](auto&) { return QSizeF(1, 1); },
         0,
         20,
         Outcome::AsGiven},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont start = startFont(c.inPixels);
        // Measured with the starting font, so a room made for the same text is exactly full at the
        // starting size.
        const QSizeF room = c.room(QFontMetricsF(start));
        const QFont fitted = fittedFont(start, c.texts, room, c.flags, c.smallest);
        const qreal size = sizeOf(fitted, c.inPixels);
        // pixelSize() is -1 for a font set in points, so it is positive just when the pixel unit
        // was kept.
        EXPECT_EQ(fitted.pixelSize() > 0, c.inPixels) << "keeps the font's unit";
        switch (c.outcome) {
        case Outcome::AsGiven:
            // Compares the whole font, not only its size.
            EXPECT_EQ(fitted, start);
            break;
        case Outcome::Smallest:
            EXPECT_EQ(size, c.smallest);
            // The limit wins over fitting: the result may still be too large for the room.
            EXPECT_FALSE(textsFit(fitted, c.texts, room, c.flags));
            break;
        case Outcome::Shrunk: {
            EXPECT_LT(size, sizeOf(start, c.inPixels));
            EXPECT_GT(size, c.smallest);
            EXPECT_TRUE(textsFit(fitted, c.texts, room, c.flags));
            // Fitting alone would also pass for a font shrunk too far. One step up, a whole pixel
            // or a quarter point, must no longer fit, which shows that the largest size was
            // chosen.
            QFont larger = fitted;
            if (c.inPixels)
                larger.setPixelSize(fitted.pixelSize() + 1);
            else
                larger.setPointSizeF(fitted.pointSizeF() + 0.25);
            EXPECT_FALSE(textsFit(larger, c.texts, room, c.flags)) << "one step larger fits too";
            break;
        }
        }
    }
}

// A status line as tall as its text's line in whole pixels, a fraction less than laid out.
TEST(TextFit, WholePixelsLetALineAFractionOverItsRoomStay)
{
    QFont start(QStringLiteral("Liberation Sans"));
    start.setPointSizeF(8.25);
    const QFontMetricsF metrics(start);
    const QString text = QStringLiteral("Found 4 Gamesets.");
    const QSizeF room(metrics.horizontalAdvance(text) + 1, qRound(metrics.height()));
    // If the height rounded up, the line would fit by either measure and the test would show
    // nothing.
    ASSERT_LT(room.height(), metrics.height());

    EXPECT_EQ(
        fittedFont(start, {text}, room, Qt::TextSingleLine, 6, platform::TextMeasure::WholePixels),
        start);
    // The same room with the default measure counts the fraction, so the font has to shrink.
    EXPECT_LT(fittedFont(start, {text}, room, Qt::TextSingleLine, 6).pointSizeF(), 8.25);
}

} // namespace
