// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/twips.h"
#include "widgets/fitlabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

using widgets::FitLabel;

namespace
{

QFont boldFont()
{
    return platform::screenFont(9.75, true);
}

// Whether the label's text, as drawn, lies inside its room.
bool textFits(const FitLabel& label)
{
    const QFontMetrics metrics(label.font());
    const QRect box = label.contentsRect();
    if (!label.wordWrap())
        return metrics.horizontalAdvance(label.text()) <= box.width();
    // The height of 1 << 20 is in effect unlimited, so the text wraps by width alone and the
    // result tells the height it needs. The width is checked too, because a single word longer
    // than a line sticks out of the box.
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20),
                                              Qt::AlignLeft | Qt::TextWordWrap, label.text());
    return needed.height() <= box.height() && needed.width() <= box.width();
}

// The widest player name there can be, in the narrowest name label of the results screens.
TEST(FitLabel, DrawsALongTextSmallerUntilItFitsAndAShortOneAsGiven)
{
    FitLabel label(QString(25, QLatin1Char('W')));
    label.setFont(platform::screenFont(13.5));
    label.setGeometry(platform::fromTwips(1080, 1440, 4095, 375));

    const QFont fitted = label.fittedFont();
    EXPECT_LT(fitted.pointSizeF(), 13.5);
    // The font given is kept apart from the fitted one, so a later, shorter text can return to
    // full size.
    EXPECT_EQ(label.baseFont().pointSizeF(), 13.5);
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(label.text()), label.width());
    EXPECT_LE(QFontMetricsF(fitted).height(), label.height());

    // Fitting starts again from the base font, not from the size the long text was reduced to.
    label.setText(QStringLiteral("Ann"));
    EXPECT_EQ(label.fittedFont().pointSizeF(), 13.5);
}

// A label that a layout places has its size only once its window shows; its caption, given
// before, is fitted to that size and never left as given.
TEST(FitLabel, ACaptionGivenBeforeALayoutPlacesTheLabelFitsOnceItShows)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* label = new FitLabel(&window);
    label->setFont(platform::screenFont(13.5));
    label->setWhenTooLong(FitLabel::TooLong::ShortenMiddle);
    // With an Ignored width the layout disregards the label's size hint; otherwise the long text
    // could force the window wider than the 160 pixels set below, and nothing would need fitting.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setText(QStringLiteral("A status text far too long for the narrow window it is in"));
    layout->addWidget(label);
    window.resize(160, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_TRUE(textFits(*label)) << label->text().toStdString();
    EXPECT_LT(label->font().pointSizeF(), 13.5);
    label->setText(QStringLiteral("Short"));
    EXPECT_EQ(label->text(), QStringLiteral("Short"));
    EXPECT_TRUE(textFits(*label));
}

// One label goes through three states: a short text at full size, a long text drawn smaller, and
// the same long text in a larger box. Each change of text or size must refit the label by itself,
// as no refit is asked for.
TEST(FitLabel, WrappedTextKeepsItsSizeWhenItFitsAndShrinksWhenNot)
{
    FitLabel label;
    label.setMeasure(platform::TextMeasure::WholePixels);
    label.setBaseFont(boldFont());
    label.setWordWrap(true);
    label.setGeometry(0, 0, 353, 49);
    label.show();

    label.setText(QStringLiteral("Select"));
    EXPECT_EQ(label.font().pointSizeF(), 9.75);

    const QString longText = QStringLiteral("The gameset installation is complete.  You may now "
                                            "start Twindle Zodovovavor, and play with these "
                                            "categories.  ")
                                 .repeated(2);
    label.setText(longText);
    EXPECT_LT(label.font().pointSizeF(), 9.75);
    EXPECT_TRUE(textFits(label));
    // Wrapped text that fits once smaller keeps its wording; only the font changes.
    EXPECT_EQ(label.text(), longText);

    // Twice the width and twice the height of the first box, 353 by 49, which leaves room for the
    // long text at 9.75 points.
    label.resize(706, 98);
    EXPECT_EQ(label.font().pointSizeF(), 9.75) << "a larger label takes the full size again";
}

// The size is reduced first, down to the smallest, and only then is text removed, and only under
// the ShortenMiddle rule.
TEST(FitLabel, ALineTooLongEvenWhenSmallIsShortenedInTheMiddleWhenAskedTo)
{
    const QString path = QStringLiteral("Copying /media/cdrom/twindle association install/gamesets/"
                                        "es_good_night.wav   to   /home/player/game/spanish");
    FitLabel label;
    label.setBaseFont(boldFont());
    label.setGeometry(0, 0, 120, 17);
    label.setText(path);
    EXPECT_EQ(label.text(), path) << "not shortened unless asked to";
    // 6.0 points is the limit when setSmallestSize has not been called.
    EXPECT_EQ(label.font().pointSizeF(), 6.0) << "drawn at its smallest size";

    // Changing the rule refits the present text at once, without another setText.
    label.setWhenTooLong(FitLabel::TooLong::ShortenMiddle);

    EXPECT_TRUE(textFits(label));
    // text() now holds the shortened line, so the whole path has to be read from fullText(), and
    // the user can read it in the tool tip.
    EXPECT_EQ(label.fullText(), path);
    EXPECT_EQ(label.toolTip(), path);
    // Both ends survive: "Cop" from "Copying" and "ish" from "spanish", so the cut lies between
    // them.
    EXPECT_TRUE(label.text().startsWith(QStringLiteral("Cop")));
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("ish")));

    label.setText(QStringLiteral("Done"));
    EXPECT_EQ(label.text(), QStringLiteral("Done"));
    // A text that fits needs no tool tip, and the one left by the long path must not stay behind.
    EXPECT_TRUE(label.toolTip().isEmpty());
}

TEST(FitLabel, ShowsMarkupAsWritten)
{
    FitLabel label;
    label.setBaseFont(boldFont());
    label.setGeometry(0, 0, 353, 17);
    const QString title = QStringLiteral("<b>Cats</b> &amp; <i>Dogs</i>");

    label.setText(title);

    // Read as rich text, the title would show only "Cats & Dogs" and ask for less width. A hint at
    // least as wide as the whole string, tags included, shows that it is taken as plain text.
    const QFontMetrics metrics(label.font());
    EXPECT_GE(label.sizeHint().width(), metrics.horizontalAdvance(title));
}

// Each screen family keeps its own smallest size: a text that fits nowhere is drawn at it.
TEST(FitLabel, NeverDrawsSmallerThanItsSmallestSize)
{
    // `smallest` is in the font's own unit: pixels when `pixels` is set, points otherwise. The
    // last case checks that a font sized in pixels stays so when fitted.
    const struct {
        qreal smallest;
        bool pixels;
    } cases[] = {{6.0, false}, {4.0, false}, {6.0, true}};
    for (const auto& c : cases) {
        // 200 wide letters on one line cannot fit in 100 pixels at these sizes, so fitting must
        // stop at the limit.
        FitLabel label(QString(200, QLatin1Char('W')));
        QFont font = platform::screenFont(12);
        if (c.pixels)
            font.setPixelSize(16);
        label.setSmallestSize(c.smallest);
        label.setBaseFont(font);
        label.resize(100, 40);
        const QFont fitted = label.fittedFont();
        // A QFont sized in pixels reports -1 as its point size, so each case reads the unit it was
        // set in.
        EXPECT_EQ(c.pixels ? fitted.pixelSize() : fitted.pointSizeF(), c.smallest)
            << c.smallest << (c.pixels ? " px" : " pt");
    }
}

// The board's title row: a centred caption that would reach into the controls at the left of
// the row is centred in the rest of the row instead.
TEST(FitLabel, KeepsTheClearLeftStripFreeOnlyWhenTheCentredTextWouldReachIntoIt)
{
    FitLabel label;
    label.setBaseFont(boldFont());
    label.setAlignment(Qt::AlignCenter);
    label.resize(600, 25);
    label.setClearLeft(100);

    label.setText(QStringLiteral("Go, Ann"));
    EXPECT_GE(label.drawnTextRect().left(), 100);
    EXPECT_EQ(label.contentsRect().left(), 0) << "a short text stays centred in the whole row";

    const QString wide = QStringLiteral("TIMED Category:  ") + QString(40, QLatin1Char('x'));
    label.setText(wide);
    // Checks the premise of the case: in a row of 600, a text wider than about 400 pixels starts
    // left of 100 when centred. Should the font make it narrower, the test stops here instead of
    // failing below for the wrong reason.
    ASSERT_LT((600 - QFontMetrics(boldFont()).horizontalAdvance(wide)) / 2, 100);
    // The contents now begin at 100, so the text is centred in the remaining 500 pixels.
    EXPECT_EQ(label.contentsRect().left(), 100);
    EXPECT_GE(label.drawnTextRect().left(), 100);
    EXPECT_LE(label.drawnTextRect().right(), 600);
}

// The short word shows that the card's size alone does not reduce the font. The two long texts
// fail to fit in different ways: the sentence has too many lines for the height, while the single
// word has no place to wrap and is too wide.
TEST(FitLabel, WrappedTextThatDoesNotFitIsDrawnSmallerNeverClipped)
{
    const QSize card(113, 81);
    FitLabel dog(QStringLiteral("Dog"));
    dog.setBaseFont(boldFont());
    dog.setWordWrap(true);
    dog.resize(card);
    EXPECT_EQ(dog.fittedFont().pointSizeF(), 9.75);
    for (const QString& text :
         {QStringLiteral("A rather long sentence that needs several lines on a small card "
                         "and then some more words to go past its bottom"),
          QStringLiteral("Donaudampfschifffahrtsgesellschaft")}) {
        FitLabel label(text);
        label.setSmallestSize(4.0);
        label.setBaseFont(boldFont());
        label.setAlignment(Qt::AlignCenter);
        label.setWordWrap(true);
        label.resize(card);
        label.refit();
        const QFont fitted = label.fittedFont();
        EXPECT_LT(fitted.pointSizeF(), 9.75) << text.toStdString();
        // The drawn rectangle is measured against the card's size, so a font that was reduced but
        // not far enough still fails.
        const QRect needed = label.drawnTextRect();
        EXPECT_LE(needed.width(), card.width());
        EXPECT_LE(needed.height(), card.height());
    }
}

// A text card: never below a readable size, so a word too long for a line is broken and a text
// too long even then is cut with an ellipsis, always inside the card's frame.
TEST(FitLabel, WrappedTextTooLongAtItsSmallestSizeIsBrokenThenCut)
{
    // `broken` expects a zero-width space (U+200B) in the text, which lets a long word wrap, and
    // `cut` expects an ellipsis (U+2026) at its end. The last case needs both, as it holds a long
    // word and too much text.
    const struct {
        const char* text;
        bool broken;
        bool cut;
    } cases[] = {
        {"Dog", false, false},
        {"Donaudampfschifffahrtsgesellschaftskapitaenswitwe", true, false},
        {"Pneumonoultramicroscopicsilicovolcanoconiosis is a word, and this text goes on and on "
         "and on with many more words than any card could ever hold at a size that a player can "
         "still read, so that its end must be cut short",
         true, true},
    };
    // Leaves 113 - 16 = 97 by 81 - 14 = 67 pixels of the card for the text.
    const QMargins frame(8, 7, 8, 7);
    for (const auto& c : cases) {
        FitLabel label(QString::fromLatin1(c.text));
        label.setSmallestSize(7.0);
        label.setWhenTooLong(FitLabel::TooLong::BreakWordsThenCutEnd);
        label.setBaseFont(boldFont());
        label.setAlignment(Qt::AlignCenter);
        label.setWordWrap(true);
        label.setInnerMargins(frame);
        label.resize(113, 81);
        label.refit();
        EXPECT_GE(label.fittedFont().pointSizeF(), 7.0) << c.text;
        EXPECT_TRUE(label.rect().marginsRemoved(frame).contains(label.drawnTextRect())) << c.text;
        EXPECT_EQ(label.text().contains(QChar(0x200B)), c.broken) << c.text;
        EXPECT_EQ(label.text().endsWith(QChar(0x2026)), c.cut) << c.text;
        // The added break marks and the ellipsis appear only in text(); fullText() still gives the
        // caption as it was set.
        EXPECT_EQ(label.fullText(), QString::fromLatin1(c.text));
    }
}

// Whether a label says it had to cut its caption: only where the caption drawn is not all of it
// or does not fit, never where drawing it smaller or breaking a word was enough.
TEST(FitLabel, SaysWhenTheCaptionDrawnIsNotAllOfIt)
{
    using Rule = FitLabel::TooLong;
    const QString sentence = QStringLiteral("A rather long sentence that needs several lines on "
                                            "a small card and then some more words");
    // The row of 40 letters appears under two rules and counts as cut in both: under DrawAsIs
    // because it overflows at the smallest size, under ShortenMiddle because part of it is
    // missing. A broken word does not count, since all its letters are still drawn.
    const struct {
        const char* name;
        QString text;
        Rule rule;
        bool wrap;
        QSize size;
        bool cut;
    } cases[] = {
        {"fits as given", QStringLiteral("Dog"), Rule::DrawAsIs, false, {113, 25}, false},
        {"empty", QString(), Rule::DrawAsIs, false, {113, 25}, false},
        {"fits when drawn smaller",
         QStringLiteral("Intermittent Shuffle:"),
         Rule::DrawAsIs,
         false,
         {100, 25},
         false},
        {"too long even at the smallest size",
         QString(40, QLatin1Char('W')),
         Rule::DrawAsIs,
         false,
         {100, 25},
         true},
        {"shortened in the middle",
         QString(40, QLatin1Char('W')),
         Rule::ShortenMiddle,
         false,
         {100, 25},
         true},
        {"wrapped, too long to shorten",
         sentence.repeated(4),
         Rule::ShortenMiddle,
         true,
         {113, 81},
         true},
        {"a word broken across lines",
         QStringLiteral("Donaudampfschifffahrtsgesellschaft"),
         Rule::BreakWordsThenCutEnd,
         true,
         {113, 81},
         false},
        {"broken, then its end cut",
         sentence.repeated(4),
         Rule::BreakWordsThenCutEnd,
         true,
         {113, 81},
         true},
    };
    for (const auto& c : cases) {
        FitLabel label;
        label.setSmallestSize(7.0);
        label.setWhenTooLong(c.rule);
        label.setBaseFont(boldFont());
        label.setAlignment(Qt::AlignCenter);
        label.setWordWrap(c.wrap);
        label.resize(c.size);
        // The text comes last, after the rule, font, wrapping and size, so isCut() must be right
        // from setText alone, with the label neither shown nor refitted by hand.
        label.setText(c.text);
        EXPECT_EQ(label.isCut(), c.cut) << c.name << ": " << label.text().toStdString();
    }
}

} // namespace
