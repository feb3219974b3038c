// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/samplearea.h"
#include "game/editor/samplecard.h"
#include "game/gametexts.h"
#include "platform/textfit.h"
#include "support/testservices.h"
#include "widgets/cardpicture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace editor
{
namespace
{

const QSize AreaPixels{113, 81};

// The parent screen is never shown, so the tests ask isHidden(), which tells each control's own
// state; isVisible() would be false throughout. The screen is declared before the area, whose
// initialiser takes its address.
class SampleAreaFixture : public testing::Test
{
protected:
    // Which of the four controls show.
    std::vector<bool> shown() const
    {
        // The order is card, picture, sound button, "not found" label; the expected lists in the
        // tests follow it.
        return {!area.SampleCard->isHidden(), !area.SamplePic->isHidden(),
                !area.cmdPlaySound->isHidden(), !area.SampleNotFound->isHidden()};
    }

    support::TestServices services;
    QWidget screen;
    SampleArea area{services.messages, &screen};
};

TEST_F(SampleAreaFixture, TheControlsLieOnOnePlaceAndShowOneAtATime)
{
    for (QWidget* control : std::initializer_list<QWidget*>{area.SampleCard, area.SamplePic,
                                                            area.cmdPlaySound, area.SampleNotFound})
        EXPECT_EQ(control->geometry(), QRect(QPoint(512, 344), AreaPixels));
    const struct {
        Sample sample;
        std::vector<bool> shown;
    } cases[] = {
        {Sample::Hidden, {false, false, false, false}},
        {Sample::Card, {true, false, false, false}},
        {Sample::Picture, {false, true, false, false}},
        {Sample::PlaySound, {false, false, true, false}},
        {Sample::NotFound, {false, false, false, true}},
    };
    // The cases run on one area without a reset, so each also proves that the control of the case
    // before is hidden again.
    for (const auto& c : cases) {
        area.show(c.sample, "Dog", QImage());
        EXPECT_EQ(shown(), c.shown) << int(c.sample);
    }
    EXPECT_EQ(area.SampleCard->text(), "Dog");
}

TEST_F(SampleAreaFixture, TheCaptionsAreTheGamesAndFitTheirControls)
{
    EXPECT_EQ(area.cmdPlaySound->text(), "Play Sound");
    EXPECT_EQ(area.SampleNotFound->text(), "Object Not Found");
    EXPECT_EQ(area.SampleCard->toPlainText(), "Editable Sample Text Box");
    EXPECT_EQ(area.SampleCard->toolTip(),
              "Use this window to work on alignment, or to add blank lines before short phrases.");
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // The button and the label share no base class with a text() method, so the caption is read
    // through the Qt property "text". It has to fit with 8 pixels to spare each way, that is in
    // 105 by 73.
    for (QWidget* control :
         std::initializer_list<QWidget*>{area.cmdPlaySound, area.SampleNotFound}) {
        EXPECT_TRUE(control->font().bold());
        EXPECT_TRUE(platform::textsFit(control->font(), {control->property("text").toString()},
                                       QSizeF(AreaPixels - QSize(8, 8)), flags));
    }
    EXPECT_EQ(area.cmdPlaySound->font().pointSizeF(), 18) << "fits in two lines at its size";
}

TEST_F(SampleAreaFixture, APictureIsDrawnAsTheBoardDrawsItsCard)
{
    // Red on the left and blue on the right, so a mirrored or cropped picture would show. At 4:3
    // it is a little narrower in shape than the area of 113 by 81, so filling the area means
    // stretching it.
    QImage halves(800, 600, QImage::Format_RGB32);
    halves.fill(Qt::red);
    for (int y = 0; y < 600; ++y) {
        for (int x = 400; x < 800; ++x)
            halves.setPixel(x, y, qRgb(0, 0, 255));
    }
    // A BMP keeps the colours exactly, which the comparisons with pure red and blue below rely on.
    const QString path = services.path("halves.bmp");
    ASSERT_TRUE(halves.save(path));
    area.show(Sample::Picture, {},
              widgets::pictureFile(path, widgets::faceSourceSize(AreaPixels)));
    EXPECT_EQ(shown(), std::vector<bool>({false, true, false, false}));
    const QImage drawn = area.SamplePic->pixmap().toImage();
    // Compared pixel by pixel with the face made straight from the file, so the sample must be
    // loaded and scaled just as the board does it.
    EXPECT_EQ(drawn, widgets::cardPicture(path, AreaPixels).toImage()) << "the board's card face";
    ASSERT_EQ(drawn.size(), AreaPixels) << "stretched over the whole area";
    // The halves meet near x = 56, so 20 and 92 lie far enough from the seam that smooth scaling
    // cannot blend their colours.
    EXPECT_EQ(drawn.pixelColor(20, 40), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(92, 40), QColor(Qt::blue));
    EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0) << "the card's rounded corner";
}

// A file that cannot be read as a picture gives a null image instead of an error, and show() turns
// a null image into the board's face for missing pictures.
TEST_F(SampleAreaFixture, AFileThatIsNoPictureShowsTheBoardsFace)
{
    const QString broken = services.writeFile("dog.gif", "this is no picture");
    const QString pipe = services.path("pipe.gif");
    // Opening a pipe that nobody writes to would block, so a loader that did so would hang this
    // test.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : QStringList{broken, pipe, services.path("missing.gif")})
        EXPECT_TRUE(widgets::pictureFile(path).isNull()) << path.toStdString();
    area.show(Sample::Picture, {}, widgets::pictureFile(broken));
    EXPECT_EQ(area.SamplePic->pixmap().toImage(),
              widgets::missingPictureFace(AreaPixels, game::texts::PictureNotAvailable).toImage());
}

// Works on a card alone, without the area around it. It gets the area's size because the centring
// test measures the laid-out lines, and clear() gives each test an empty text to start from.
class Card : public testing::Test
{
protected:
    void SetUp() override
    {
        card.resize(AreaPixels);
        card.clear();
        card.show();
    }

    support::TestServices services;
    SampleCard card{services.messages};
};

TEST_F(Card, AQuoteIsRefusedWithItsMessageAndEveryKeyIsReported)
{
    // A test announces each message with its answer before the key or paste that brings it up.
    services.messages.expect(platform::MessageButton::Ok);
    QSignalSpy pressed(&card, &SampleCard::keyPressed);
    QSignalSpy released(&card, &SampleCard::keyReleased);
    // Sends a press and a release for each of the three characters. The quote does not reach the
    // text but is still reported, hence three signals of each kind and two characters.
    QTest::keyClicks(&card, "a\"b");
    EXPECT_EQ(card.text(), "ab");
    ASSERT_EQ(services.messages.shown().size(), 1);
    EXPECT_EQ(services.messages.last().text, "Quotes not allowed.");
    EXPECT_EQ(services.messages.last().title, "Twindle Zodovovavor Error!");
    EXPECT_EQ(services.messages.last().icon, platform::MessageIcon::Error);
    EXPECT_EQ(pressed.size(), 3);
    EXPECT_EQ(released.size(), 3);

    // A release without a press before it on this card must not be reported.
    QTest::keyRelease(&card, Qt::Key_Alt);
    EXPECT_EQ(released.size(), 3) << "a key pressed elsewhere, as for a shortcut, is no typing";
}

// The two quotes are taken out and the rest is kept, with one message for the whole paste. The
// pasted line feed reads back as CR LF.
TEST_F(Card, APastedQuoteIsKeptOutTheSameWay)
{
    services.messages.expect(platform::MessageButton::Ok);
    QApplication::clipboard()->setText("say \"hi\"\nthere");
    card.paste();
    EXPECT_EQ(card.text(), "say hi\r\nthere");
    EXPECT_EQ(services.messages.texts(), QStringList({"Quotes not allowed."}));
}

// Counted as the item keeps the text, each line break CR LF; the message comes once for each
// key or paste refused.
TEST_F(Card, TextPastWhatAnItemHoldsIsRefusedTypedOrPasted)
{
    // 1996 letters and a line break of two make 1998, and "bc" fills the card to exactly 2000.
    // Both Enter, which needs two more, and a single letter are then refused.
    card.setTextKeepingCaret(QString(1996, u'a') + "\r\n");
    QTest::keyClicks(&card, "bc");
    services.messages.expect(platform::MessageButton::Ok);
    QTest::keyClick(&card, Qt::Key_Return);
    EXPECT_EQ(card.text().size(), 2000);
    services.messages.expect(platform::MessageButton::Ok);
    QTest::keyClick(&card, Qt::Key_D);
    EXPECT_TRUE(card.text().endsWith("\r\nbc"));

    QTest::keyClick(&card, Qt::Key_Backspace);
    // After the second Backspace the text is back at 1998, which leaves two places for the paste.
    QTest::keyClick(&card, Qt::Key_Backspace);
    services.messages.expect(platform::MessageButton::Ok);
    QApplication::clipboard()->setText("x\ny");
    card.paste();
    // The "x" makes 1999, and the line break would make 2001. The paste ends there: the "y" is
    // dropped too, although it alone would still have fitted.
    EXPECT_TRUE(card.text().endsWith("\r\nx"));
    EXPECT_EQ(card.text().size(), 1999) << "the line break would pass the bound";
    EXPECT_EQ(services.messages.texts(),
              QStringList(3, "An item can hold at most 2000 characters."));
}

TEST_F(Card, EnterBreaksTheLineAndEveryLineIsCentred)
{
    QTest::keyClick(&card, Qt::Key_Return);
    QTest::keyClick(&card, Qt::Key_Return);
    QTest::keyClicks(&card, "Dog");
    EXPECT_EQ(card.text(), "\r\n\r\nDog");
    // Block numbers count from 0 and the two empty lines are blocks 0 and 1, so "Dog" is block 2.
    const QTextBlock third = card.document()->findBlockByNumber(2);
    const QTextLine line = third.layout()->lineAt(0);
    EXPECT_NEAR(line.naturalTextRect().center().x(), line.rect().center().x(), 1.0);
    // If the line's rectangle were only as wide as its text, the centres would agree whatever the
    // alignment. The gap on the left shows that the text really was moved in.
    EXPECT_GT(line.naturalTextRect().left(), line.rect().left() + 20);
}

// Replacing the whole text would move the caret, so writing back a text that the card already
// holds has to be no change at all.
TEST_F(Card, SettingTheTextItHoldsLeavesTheCaret)
{
    card.setTextKeepingCaret("\r\nDog");
    EXPECT_EQ(card.toPlainText(), "\nDog");
    QTextCursor caret = card.textCursor();
    // The line break is one position in the document although text() gives it as two characters,
    // so position 2 lies between "D" and "o".
    caret.setPosition(2);
    card.setTextCursor(caret);
    card.setTextKeepingCaret("\r\nDog");
    EXPECT_EQ(card.textCursor().position(), 2);
    card.setTextKeepingCaret("Cat");
    EXPECT_EQ(card.text(), "Cat");
    EXPECT_EQ(card.textCursor().position(), 3) << "a new text is typed on at its end";
}

} // namespace
} // namespace editor
