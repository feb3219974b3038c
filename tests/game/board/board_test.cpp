// The board as it is built: menus, faces, card backs and the gamesets it refuses.
#include "boardfixture.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <sys/stat.h>

// Builds boards from small gamesets written into the test's program folder, then checks what the
// player would see. Most tests write the media and the item list, call start, and click cards by
// place. Dealt cards are looked up by content or type, because their places are not known
// beforehand. A face is read while its card is turned up, and a click on a card that is not its
// partner then ends the turn as a miss, leaving both for later. The last two tests call
// GameForm::load themselves, because they expect it to fail.
class Board : public BoardFixture
{
protected:
    void writeBmp(const QString& name, QColor colour)
    {
        // At 40 by 30 the picture is smaller than the 113 by 81 card, so a face filled with its
        // colour must have been enlarged. QImage::save creates no folders, so a folder given in
        // the name must already exist.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(ctx.path(name), "BMP"));
    }
};

TEST_F(Board, MenusAndToolTips)
{
    writeTextGameset(10);
    open(10);
    QStringList texts;
    // Flattens the menus into one list: each menu's title, then its entries, with a shortcut added
    // after a space, as in "&How to Play F1". A separator would show up as an empty string and
    // break the comparison.
    for (QAction* action : form->menuBar()->actions()) {
        texts.append(action->text());
        for (QAction* entry : action->menu()->actions())
            texts.append(entry->text() + (entry->shortcut().isEmpty()
                                              ? QString()
                                              : ' ' + entry->shortcut().toString()));
    }
    EXPECT_EQ(texts, (QStringList{"&File", "&New Game...", "E&xit", "&Help", "&How to Play F1",
                                  "&About"}));
    EXPECT_EQ(child("imgRepeat")->toolTip(),
              "If you missed the last sound played, you can replay it by pressing R.");
    EXPECT_EQ(child("imgStop")->toolTip(),
              "If you're tired of waiting for a sound to play, and it is the second item "
              "attempted, Press SPACE or ESC to terminate it early.");
}

TEST_F(Board, FacesOfTextPictureAndOtherCards)
{
    writeBmp(QStringLiteral("gs/Dog.BMP"), Qt::red);
    writeBmp(QStringLiteral("secret.bmp"), Qt::blue);
    ctx.writeFile(QStringLiteral("gs/broken.jpg"), "not a picture");
    // Opening a FIFO for reading blocks until someone opens it for writing, and nobody does here,
    // so a board that opened this one would hang rather than fail an expectation.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(ctx.path(QStringLiteral("gs/pipe.bmp"))).constData(), 0600), 0);
    // Two neighbouring items make a pair. These 20 items are exactly the 10 pairs the board needs,
    // so each one is certain to be dealt and can be found by placeOf. "p dog.bmp" also differs in
    // case from the file Dog.BMP on purpose: it must still be found.
    writeGameset({"T Hund",       "p dog.bmp", "P missing.gif", "P ../secret.bmp",
                  "P broken.jpg", "X odd",     "T caf\xe9",     "P pipe.bmp",
                  "T 5",          "T 5b",      "T 6",           "T 6b",
                  "T 7",          "T 7b",      "T 8",           "T 8b",
                  "T 9",          "T 9b",      "T 10",          "T 10b"});
    start(10);
    // Turns a card up as the first of a turn and keeps its face, then spoils the turn with a card
    // that is not its partner. Both cards stay on the board, so the next call starts a fresh turn.
    // The copied QPixmap shares its data and so keeps its cacheKey, which the comparisons below
    // rely on.
    auto turnFirst = [&](const QByteArray& content) {
        const int place = placeOf(content);
        click(place);
        const QPixmap face = form->cardControl(place)->picture();
        click(nonPartnerOf(place));
        finishTurn();
        return face;
    };

    const int text = placeOf("Hund");
    click(text);
    // Equal cache keys mean the very same pixmap, not one that merely looks alike: the card shows
    // the common text face and the label on top carries the words.
    EXPECT_EQ(form->cardControl(text)->picture().cacheKey(), form->textCardFace().cacheKey());
    EXPECT_FALSE(form->cardText(text)->isHidden());
    EXPECT_EQ(form->cardText(text)->text(), QStringLiteral("Hund"));
    click(placeOf("dog.bmp")); // a picture of the same pair
    finishTurn();
    EXPECT_FALSE(isOnBoard(text));
    EXPECT_EQ(ctx.state.Seats[1].matches, 1);

    // The card is looked up by its raw byte 0xE9, while the label must show the decoded letter.
    // That byte on its own is not valid UTF-8, so reading the item as UTF-8 would fail here.
    const int cafe = placeOf("caf\xe9");
    click(cafe);
    EXPECT_EQ(form->cardText(cafe)->text(), QStringLiteral("caf\u00e9")) << "Windows-1252 bytes";
    click(nonPartnerOf(cafe));
    finishTurn();

    const QPixmap missing = turnFirst("missing.gif");
    EXPECT_NE(missing.cacheKey(), form->cardCover().cacheKey());
    EXPECT_EQ(missing.size(), QSize(113, 81));
    // secret.bmp does exist one level above the gameset's folder, so getting the missing-picture
    // face shows that the name was turned down, not that the file was absent.
    EXPECT_EQ(turnFirst("../secret.bmp").cacheKey(), missing.cacheKey()) << "never followed";
    EXPECT_EQ(turnFirst("broken.jpg").cacheKey(), missing.cacheKey());
    EXPECT_EQ(turnFirst("pipe.bmp").cacheKey(), missing.cacheKey()) << "a FIFO is never opened";
    EXPECT_EQ(turnFirst("odd").cacheKey(), form->cardCover().cacheKey()) << "the back stays";
}

TEST_F(Board, PictureFaceIsTheGamesetsPictureStretched)
{
    writeBmp(QStringLiteral("gs/Dog.BMP"), Qt::red);
    writeGameset({"p dog.bmp", "T Hund", "T 2",  "T 2b", "T 3",  "T 3b", "T 4",
                  "T 4b",      "T 5",    "T 5b", "T 6",  "T 6b", "T 7",  "T 7b",
                  "T 8",       "T 8b",   "T 9",  "T 9b", "T 10", "T 10b"});
    start(10);
    int picture = 1;
    // Places count from 1. The item is written with a small "p", but the deck reports its type as
    // "P"; the loop finds the card only because of that.
    while (form->director().deck().card(picture).type != "P")
        ++picture;
    click(picture);
    const QImage face = form->cardControl(picture)->picture().toImage();
    EXPECT_EQ(face.size(), QSize(113, 81));
    // It fills the card up to its edges, with the rounded corners of the other faces.
    for (const QPoint inside : {QPoint(56, 40), QPoint(3, 40), QPoint(109, 40), QPoint(56, 2),
                                QPoint(56, 78), QPoint(8, 8)})
        EXPECT_EQ(QColor(face.pixel(inside)), QColor(Qt::red)) << inside.x() << "," << inside.y();
    // Pixels run from 0 to 112 across and 0 to 80 down, so these are the four outermost ones.
    // Alpha 0 means the rounding leaves them fully transparent.
    for (const QPoint corner : {QPoint(0, 0), QPoint(112, 0), QPoint(0, 80), QPoint(112, 80)})
        EXPECT_EQ(qAlpha(face.pixel(corner)), 0) << corner.x() << "," << corner.y();
}

// A text longer than any card shows is cut before it is laid out, which for one long word
// would take time growing with its square; the card keeps the whole text.
TEST_F(Board, ATextLongerThanACardShowsIsCutForTheFaceOnly)
{
    const QByteArray word(5000, 'w');
    QList<QByteArray> items{"T " + word, "T partner"};
    // The long word and its partner are the first pair; numbers 2 to 10 add nine more, which makes
    // the ten that start(10) needs.
    for (int i = 2; i <= 10; ++i)
        items << "T " + QByteArray::number(i) << "T " + QByteArray::number(i) + "b";
    writeGameset(items);
    start(10);
    const int place = placeOf(word);
    click(place);
    EXPECT_EQ(form->cardText(place)->fullText(), QString(2000, u'w'));
    // The deck must still hold all 5000 letters although the label was given 2000.
    EXPECT_EQ(form->director().deck().card(place).content, word);
}

// Inside the drawn frame, never below a readable size: a long word is broken, a text too
// long even so is cut short.
TEST_F(Board, TextFacesStayInsideTheirFrameAtAReadableSize)
{
    // cut tells whether the shown text must end in an ellipsis; a text that is not cut must be
    // shown whole.
    struct Case {
        const char* text;
        bool cut;
    } cases[] = {
        {"Dog", false},
        {"A rather long sentence that needs several lines on a small card and then some more "
         "words to go past its bottom",
         false},
        {"Donaudampfschifffahrtsgesellschaftskapitaenswitwe", false},
        {"Pneumonoultramicroscopicsilicovolcanoconiosis is a word, and this text goes on and "
         "on and on with many more words than any card could ever hold at a size that a player "
         "can still read, so that its end must be cut short",
         true},
    };
    QList<QByteArray> items;
    for (const Case& c : cases)
        items << QByteArray("T ") + c.text << "T partner";
    // Fills up to ten pairs: with four cases, i runs from 4 to 9 and adds six.
    for (int i = int(std::size(cases)); i < 10; ++i)
        items << "T " + QByteArray::number(i) << "T " + QByteArray::number(i) + "b";
    writeGameset(items);
    start(10);
    // On a face of 113 by 81 this leaves 5 pixels free on each side: 5 + 103 + 5 = 113 and 5 + 71
    // + 5 = 81.
    const QRect frameInside(5, 5, 103, 71);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int place = 1;
        // The search goes by the case's own text, since "partner" is on the board once for each
        // case and would be ambiguous.
        while (form->director().deck().card(place).content != QByteArray(c.text))
            ++place;
        click(place);
        const widgets::FitLabel* text = form->cardText(place);
        EXPECT_GE(text->fittedFont().pointSizeF(), 7.0);
        const QRect drawn = text->drawnTextRect();
        EXPECT_TRUE(frameInside.contains(drawn))
            << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
        QString shown = text->text();
        // U+200B is a zero-width space, which lets a long word break across lines without showing.
        // It is taken out so that the rest can be compared with the original text; U+2026 is the
        // ellipsis.
        shown.remove(QChar(0x200B));
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), c.cut) << shown.toStdString();
        if (!c.cut) {
            EXPECT_EQ(shown, QString::fromLatin1(c.text));
        }
        click(nonPartnerOf(place));
        finishTurn();
    }
}

TEST_F(Board, CardBackIsAPictureNamedBlankOrTheBuiltInOne)
{
    ctx.writeFile(QStringLiteral("blank.txt"), "not a back");
    writeTextGameset(10);
    start(10);
    EXPECT_FALSE(ctx.state.CustomCardBack);
    const qint64 builtIn = form->cardCover().cacheKey();
    // The first board goes away before the picture is written, so the second start has to find the
    // new back by itself.
    delete form.data();

    writeBmp(QStringLiteral("Blank1.bmp"), Qt::green);
    start(10);
    EXPECT_TRUE(ctx.state.CustomCardBack);
    EXPECT_NE(form->cardCover().cacheKey(), builtIn);
    EXPECT_EQ(QColor(form->cardCover().toImage().pixel(56, 40)), QColor(Qt::green));
    EXPECT_EQ(form->cardControl(1)->picture().cacheKey(), form->cardCover().cacheKey());
    // A card turned back down must get the custom back again, not the built-in one.
    playMiss();
    EXPECT_EQ(QColor(form->cardControl(1)->picture().toImage().pixel(56, 40)), QColor(Qt::green));
}

TEST_F(Board, InvalidItemEndsTheProgramWithItsNumber)
{
    ctx.writeFile(QStringLiteral("gs/gs.twd"),
                  "\"title:Animals\"\r\n\"T a\"\r\n\"  \"\r\n\"T b\"\r\n\"T\"\r\n\"T c\"\r\n");
    // Both answers are queued before load runs, because the boxes appear during the call.
    ctx.messages.expect(platform::MessageButton::Ok);
    ctx.messages.expect(platform::MessageButton::Ok);
    ctx.state.PairCount = 10;
    form = new GameForm(ctx, 1);
    EXPECT_FALSE(form->load());
    EXPECT_EQ(ctx.messages.texts(), (QStringList{"Invalid entry found in game gs/gs.twd, Item # 3",
                                                 "This program cannot proceed."}));
    for (const platform::MessageRequest& box : ctx.messages.shown()) {
        EXPECT_EQ(box.icon, platform::MessageIcon::Error);
        EXPECT_EQ(box.title, QStringLiteral("Twindle Zodovovavor Error!"));
    }
    // The file also holds far too few items for 10 pairs, yet the invalid entry decides the
    // outcome: the program ends instead of returning to the intro form.
    EXPECT_TRUE(ctx.programEnd.ended());
}

TEST_F(Board, GamesetThatVanishedOrShrankSendsThePlayersBack)
{
    // The order matters: the first round needs the file to be absent, and once written it would
    // stay. The second round has 9 pairs where 10 are asked for.
    for (const bool present : {false, true}) {
        if (present)
            writeTextGameset(9);
        ctx.messages.expect(platform::MessageButton::Ok);
        ctx.state.PairCount = 10;
        form = new GameForm(ctx, 1);
        EXPECT_FALSE(form->load());
        EXPECT_EQ(ctx.messages.last().title, QStringLiteral("Twindle Zodovovavor Error!"));
        EXPECT_TRUE(ctx.messages.last().text.contains(QStringLiteral("gs/gs.twd")));
        delete form.data();
    }
    // The calls add up over both rounds, so two entries mean one return to the intro form for each
    // failure.
    EXPECT_EQ(ctx.screens.calls(), (QStringList{"showIntroForm", "showIntroForm"}));
    EXPECT_FALSE(ctx.programEnd.ended());
}
