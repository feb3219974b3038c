#include "game/help/fitlabel.h"
#include "platform/twips.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace
{

// The widest player name there can be, in the narrowest name label of the results screens.
TEST(FitLabel, DrawsALongTextSmallerUntilItFitsAndAShortOneAsGiven)
{
    FitLabel label(QString(25, QLatin1Char('W')));
    label.setFont(platform::screenFont(13.5));
    label.setGeometry(platform::fromTwips(1080, 1440, 4095, 375));

    const QFont fitted = label.fittedFont();
    EXPECT_LT(fitted.pointSizeF(), 13.5);
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(label.text()), label.width());
    EXPECT_LE(QFontMetricsF(fitted).height(), label.height());

    label.setText(QStringLiteral("Ann"));
    EXPECT_EQ(label.fittedFont().pointSizeF(), 13.5);
}

} // namespace
