/*
 * Checks how a label fits text into its box: it keeps the full font size while the text fits,
 * shrinks the font when it does not, and shortens the middle of a line as the last step. Each test
 * sets a geometry, hands over a text with `setFittedText`, and then measures the result with the
 * font the label ended up with. The full text must stay available even when the shown one is
 * shortened.
 */
#include "installer/fittedlabel.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using installer::FittedLabel;

namespace
{

// The full size, 9.75 points, is what the tests compare with to tell whether the label shrank its
// font.
QFont boldFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

// Measures `text()`, the text on show, so a shortened line counts as fitting when its short form
// does.
bool textFits(const FittedLabel& label)
{
    const QFontMetrics metrics(label.font());
    const QRect box = label.contentsRect();
    if (!label.wordWrap())
        return metrics.horizontalAdvance(label.text()) <= box.width();
    // The height of 1 << 20 pixels puts no practical limit on wrapping, so the result tells the
    // height really needed. The width is checked as well because a single word wider than the box
    // cannot wrap.
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20),
                                              Qt::AlignLeft | Qt::TextWordWrap, label.text());
    return needed.height() <= box.height() && needed.width() <= box.width();
}

TEST(FittedLabel, KeepsItsSizeWhenTheTextFitsAndShrinksWhenNot)
{
    FittedLabel label(boldFont());
    label.setWordWrap(true);
    label.setGeometry(0, 0, 353, 49);
    label.show();

    label.setFittedText(QStringLiteral("Select"));
    EXPECT_EQ(label.font().pointSizeF(), 9.75);

    const QString longText = QStringLiteral("The gameset installation is complete.  You may now "
                                            "start Twindle Zodovovavor, and play with these "
                                            "categories.  ")
                                 .repeated(2);
    label.setFittedText(longText);
    EXPECT_LT(label.font().pointSizeF(), 9.75);
    EXPECT_TRUE(textFits(label));
    EXPECT_EQ(label.text(), longText);

    // Both sides are doubled, and no text is set again: the resize alone must refit the label,
    // starting from the full size.
    label.resize(706, 98);
    EXPECT_EQ(label.font().pointSizeF(), 9.75) << "a larger label takes the full size again";
}

TEST(FittedLabel, ALineTooLongEvenWhenSmallIsShortenedInTheMiddle)
{
    FittedLabel label(boldFont());
    label.setGeometry(0, 0, 120, 17);
    const QString path = QStringLiteral("Copying /media/cdrom/twindle association install/gamesets/"
                                        "es_good_night.wav   to   /home/player/game/spanish");

    label.setFittedText(path);

    EXPECT_TRUE(textFits(label));
    EXPECT_EQ(label.fullText(), path);
    EXPECT_EQ(label.toolTip(), path);
    // Both ends survive, so the cut lies between them.
    EXPECT_TRUE(label.text().startsWith(QStringLiteral("Cop")));
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("ish")));
}

TEST(FittedLabel, ShowsMarkupAsWritten)
{
    FittedLabel label(boldFont());
    label.setGeometry(0, 0, 353, 17);
    const QString title = QStringLiteral("<b>Cats</b> &amp; <i>Dogs</i>");

    label.setFittedText(title);

    // Read as rich text, the tags would vanish and the hint would be narrower than the raw string,
    // so a hint at least that wide shows plain text.
    const QFontMetrics metrics(label.font());
    EXPECT_GE(label.sizeHint().width(), metrics.horizontalAdvance(title));
}

} // namespace
