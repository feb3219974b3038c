// SPDX-License-Identifier: GPL-3.0-or-later
// Printed cards: where they lie on A4 and Letter, backs mirrored for the long edge, texts
// fitted and never cut, pictures at most 300 dpi, and the PDF read back with poppler's tools.
#include "game/print/cardprinter.h"
#include "game/print/printcardsdialog.h"
#include "platform/textfit.h"
#include "support/testservices.h"

#include <QComboBox>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace print
{
namespace
{

TEST(CardSheet, LaysOutAsManyCardsAsEachPaperHolds)
{
    const struct {
        Paper paper;
        int cm;
        int columns;
        int rows;
    } cases[] = {
        {Paper::A4, 5, 3, 5},     {Paper::A4, 6, 3, 4},     {Paper::A4, 7, 2, 3},
        {Paper::Letter, 5, 3, 4}, {Paper::Letter, 6, 3, 4}, {Paper::Letter, 7, 2, 3},
    };
    for (const auto& c : cases) {
        const CardSheet sheet(c.paper, c.cm * 10, 84, false);
        SCOPED_TRACE(c.cm);
        EXPECT_EQ(sheet.columns(), c.columns);
        EXPECT_EQ(sheet.rows(), c.rows);
        // Every card on the paper, clear of the title and the page number.
        for (int card = 0; card < sheet.cardsPerPage(); ++card) {
            const QRectF face = sheet.faceRect(card);
            EXPECT_GE(face.left(), CardSheet::MarginMm);
            EXPECT_LE(face.right(), sheet.pageSize().width() - CardSheet::MarginMm);
            EXPECT_GE(face.top(), sheet.titleRect().bottom());
            EXPECT_LE(face.bottom(), sheet.footerRect().top());
        }
        EXPECT_EQ(sheet.pageCount(), (84 + sheet.cardsPerPage() - 1) / sheet.cardsPerPage());
    }
}

// A sheet turned over its long edge puts the left of the page on the right: each back must lie
// where its face lies seen from behind.
TEST(CardSheet, EachPageOfFacesIsFollowedByItsBacksMirroredForTheLongEdge)
{
    const CardSheet sheet(Paper::A4, 70, 8, true); // 6 a page: 2 sheets
    ASSERT_EQ(sheet.pageCount(), 4);
    const CardSheet::PageContent pages[] = {sheet.page(0), sheet.page(1), sheet.page(2),
                                           sheet.page(3)};
    EXPECT_FALSE(pages[0].backs);
    EXPECT_TRUE(pages[1].backs);
    EXPECT_EQ(pages[1].firstCard, 0);
    EXPECT_EQ(pages[1].count, 6);
    EXPECT_EQ(pages[3].firstCard, 6);
    EXPECT_EQ(pages[3].count, 2);
    const qreal width = sheet.pageSize().width();
    for (int card = 0; card < 8; ++card) {
        const QRectF face = sheet.faceRect(card);
        const QRectF back = sheet.backRect(card);
        EXPECT_DOUBLE_EQ(back.left(), width - face.right()) << card;
        EXPECT_DOUBLE_EQ(back.top(), face.top()) << card;
    }
    // The first card of a row has its back at the row's right end.
    EXPECT_DOUBLE_EQ(sheet.backRect(0).left(), sheet.faceRect(1).left());
}

TEST(CardSheet, CutsAlongEveryEdgeOnce)
{
    const CardSheet sheet(Paper::A4, 50, 4, false); // 3 columns: a row of 3 and one card
    const QList<QLineF> lines = sheet.cutLines(4);
    // 3 across: 3 tops, 3 bottoms, 4 uprights; the fourth card adds its left, right and bottom.
    EXPECT_EQ(lines.size(), 13);
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (qsizetype j = i + 1; j < lines.size(); ++j)
            EXPECT_FALSE(lines[i] == lines[j]) << i << " " << j;
}

QString withoutBreaks(QString text)
{
    text.remove(QChar(0x200B));
    return text;
}

TEST(CardPrinter, FitsTextsAsTheBoardDoesAndNeverCutsThem)
{
    const QSizeF room(600, 600);
    const qreal base = 80;
    const struct {
        const char* name;
        QString text;
        bool atBaseSize;
        bool broken;
    } cases[] = {
        {"a short word keeps the size", "Hund", true, false},
        {"lines", "zwei\nZeilen", true, false},
        {"a long text shrinks", QString("Wort ").repeated(120).trimmed(), false, false},
        {"a word longer than a line is broken", QString("x").repeated(60), true, true},
        {"the longest item still fits", QString("abcdefghij").repeated(200), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CardPrinter::FittedText fit = CardPrinter::fitText(c.text, room, base);
        EXPECT_TRUE(platform::textsFit(fit.font, {fit.shown}, room,
                                       Qt::AlignCenter | Qt::TextWordWrap));
        EXPECT_EQ(withoutBreaks(fit.shown), c.text);
        EXPECT_EQ(fit.font.pixelSize() == qRound(base), c.atBaseSize) << fit.font.pixelSize();
        EXPECT_EQ(fit.shown != c.text, c.broken);
    }
}

TEST(CardPrinter, KeepsPicturesAtMost300DotsPerInch)
{
    const QImage large(3000, 2000, QImage::Format_RGB32);
    // A room of 1200 x 1200 pixels at 1200 dpi is one inch: 300 pixels.
    const QImage limited = CardPrinter::limitedPicture(large, QSizeF(1200, 1200), 1200);
    EXPECT_EQ(limited.size(), QSize(300, 200));
    const QImage small(120, 80, QImage::Format_RGB32);
    EXPECT_EQ(CardPrinter::limitedPicture(small, QSizeF(1200, 1200), 1200).size(), small.size());
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pages(const QString& pdf)
{
    const QRegularExpression line(QStringLiteral("Pages:\\s+(\\d+)"));
    return line.match(run("pdfinfo", {pdf})).captured(1).toInt();
}

class Pdf : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QImage picture(2400, 1600, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(folder.filePath("dog.jpg")));
        set.title = "Animals";
        const QList<records::Item> items{
            {"T", "Hund"},         {"P", "DOG.JPG"}, // found ignoring case
            {"S", "bark.wav"},     {"T", "bellen"},
            {"T", "two\r\nlines"}, {"T", "Katze"},
            {"T", "lonely"},       {"T", ""}, // an incomplete pair is not printed
            {"T", QByteArray("Wort ").repeated(300).trimmed()}, {"P", "missing.gif"},
        };
        set = CardSet::fromItems(services.files, "Animals", folder.path(), items);
    }
    QString write(const PrintOptions& options)
    {
        const QString path = folder.filePath("cards.pdf");
        EXPECT_TRUE(CardPrinter(set, options).writePdf(path));
        return path;
    }
    static QString text(const QString& pdf)
    {
        return withoutBreaks(run("pdftotext", {pdf, "-"})).simplified();
    }

    support::TestServices services;
    QTemporaryDir folder;
    CardSet set;
};

TEST_F(Pdf, TheCardsOfCompletePairsAreMade)
{
    ASSERT_EQ(set.cards.size(), 8);
    EXPECT_EQ(set.cards[1], (PrintCard{PrintCard::Kind::Picture, "DOG.JPG",
                                       folder.filePath("dog.jpg")}));
    EXPECT_EQ(set.cards[2], (PrintCard{PrintCard::Kind::Sound, "bark", {}}));
    EXPECT_EQ(set.cards[4].text, "two\nlines");
    EXPECT_EQ(set.cards[7], (PrintCard{PrintCard::Kind::Picture, "missing.gif", {}}));
}

TEST_F(Pdf, HoldsEveryTextTheTitleAndThePageNumbers)
{
    const QString pdf = write({Paper::A4, 7, true, true}); // 6 a page: 2 sheets, 4 pages
    EXPECT_EQ(pages(pdf), 4);
    const QString printed = text(pdf);
    for (const QString& expected :
         {"Hund", "bark", "bellen", "two lines", "Katze", "missing.gif", "Page 1 of 4",
          "Backs of page 1", "Page 3 of 4", "Backs of page 2"})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString();
    EXPECT_EQ(printed.count("Animals"), 4) << "the title on every page";
    // The long text whole: every one of its 300 words.
    EXPECT_EQ(printed.count("Wort"), 300);
    // The other two cards of the eight are pictures: the dog and the speaker of the sound card.
    QStringList faceImages;
    for (const char* page : {"1", "3"}) {
        const QStringList lines = run("pdfimages", {"-list", "-f", page, "-l", page, pdf})
                                      .split('\n', Qt::SkipEmptyParts);
        // Less the two lines of the header and the masks of pictures with transparency.
        for (const QString& line : lines.mid(2))
            if (line.simplified().section(' ', 2, 2) == "image")
                faceImages << line;
    }
    EXPECT_EQ(faceImages.size(), 2) << faceImages.join('\n').toStdString();
}

TEST_F(Pdf, PrintsItsPicturesAtMost300DotsPerInch)
{
    const QString pdf = write({Paper::Letter, 5, false, false});
    EXPECT_EQ(pages(pdf), 1);
    // pdfimages -list: a header of two lines, then one line an image, x-ppi in column 13.
    const QStringList lines = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 4) << "the picture and the speaker";
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(' ');
        ASSERT_GE(columns.size(), 14) << line.toStdString();
        EXPECT_LE(columns[12].toInt(), 301) << line.toStdString();
        EXPECT_LE(columns[13].toInt(), 301) << line.toStdString();
    }
}

TEST_F(Pdf, BacksShowTheProgramFoldersCardBackWhereItHasOne)
{
    QImage back(90, 70, QImage::Format_RGB32);
    back.fill(Qt::darkRed);
    ASSERT_TRUE(back.save(folder.filePath("blank1.bmp"), "BMP"));
    set.cards = set.cards.mid(0, 2);
    set.backFile = folder.filePath("blank1.bmp");
    const QString pdf = write({Paper::A4, 6, true, true});
    EXPECT_EQ(pages(pdf), 2);
    const QString images = run("pdfimages", {"-list", "-f", "2", "-l", "2", pdf});
    EXPECT_TRUE(images.contains(QRegularExpression("image\\s+90\\s+70\\s"))) << images.toStdString();
}

TEST(PrintCardsDialog, OffersTheSizesAndSaysHowManyPagesTheCardsTake)
{
    support::TestServices services;
    CardSet set{"Animals", {}};
    for (int i = 0; i < 20; ++i)
        set.cards.append({PrintCard::Kind::Text, QString::number(i), {}});
    PrintCardsDialog dialog(set, services.messages);
    EXPECT_EQ(dialog.cardSizeBox->count(), 3);
    dialog.paperBox->setCurrentIndex(dialog.paperBox->findData(int(Paper::A4)));
    dialog.cardSizeBox->setCurrentIndex(0); // 5 cm: 15 a page
    EXPECT_EQ(dialog.summary->text(), "20 cards on 2 pages");
    dialog.backsBox->setChecked(true);
    EXPECT_EQ(dialog.summary->text(), "20 cards on 4 pages");

    QTemporaryDir folder;
    const QString pdf = folder.filePath("out.pdf");
    dialog.setPdfChooser([&](const QString& proposed) {
        EXPECT_TRUE(proposed.endsWith("/Animals.pdf")) << proposed.toStdString();
        return pdf;
    });
    services.messages.expect(platform::MessageButton::Ok);
    dialog.savePdf();
    EXPECT_EQ(services.messages.last().text, "The cards were saved to " + pdf + ".");
    EXPECT_EQ(pages(pdf), 4);
}

} // namespace
} // namespace print
