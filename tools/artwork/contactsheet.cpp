// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every picture of the game to PNG files and lays them out on one contact sheet.
//
//   artwork_contact_sheet OUTPUT_FOLDER
//
// The sheet also shows a 20-card board set with cards and light labels, to judge how the
// pictures read together.

#include "artwork/artwork.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>
#include <vector>

using artwork::Picture;

namespace
{

// The size is that of the PNG file. The zoom applies to the sheet alone, so a 25 x 25 picture with
// zoom 4 takes 100 x 100 there.
struct Item {
    Picture which;
    QString name;
    QSize size;
    int zoom = 1; // small pictures are shown larger on the sheet
};

// Built on the first call and kept until the program ends. main() holds pointers to the elements,
// so the list must not change once it is handed out.
const std::vector<Item>& items()
{
    static const std::vector<Item> all = {
        {Picture::LauncherBackground, "launcher", {640, 480}},
        {Picture::EditorBackground, "editor", {640, 480}},
        {Picture::InstallerBackground, "installer", {636, 462}},
        {Picture::StatsBackground, "stats", {494, 303}},
        {Picture::OneStatBackground, "onestat", {494, 303}},
        {Picture::TimedGameBackground, "timedgame", {494, 304}},
        {Picture::AboutBackground, "about", {491, 181}},
        {Picture::Board20, "board20", {643, 490}},
        {Picture::Board30, "board30", {778, 590}},
        {Picture::Board42, "board42", {900, 641}},
        {Picture::CardBack, "cardback", {113, 81}, 2},
        {Picture::TextCardFace, "textcard", {113, 81}, 2},
        {Picture::SoundFrame1, "sound1", {113, 81}, 2},
        {Picture::SoundFrame2, "sound2", {113, 81}, 2},
        {Picture::SoundFrame3, "sound3", {113, 81}, 2},
        {Picture::SoundFrame4, "sound4", {113, 81}, 2},
        {Picture::SoundFrame5, "sound5", {113, 81}, 2},
        {Picture::SoundFrame6, "sound6", {113, 81}, 2},
        {Picture::SoundFrame7, "sound7", {113, 81}, 2},
        {Picture::Stop, "stop", {25, 25}, 4},
        {Picture::Repeat, "repeat", {52, 25}, 4},
        {Picture::AppIcon, "icon", {128, 128}},
    };
    return all;
}

// Draws a made-up moment of a game: the board first, over the whole image because a new QImage
// starts with undefined pixels, then the labels and buttons, then the cards.
QImage boardPreview()
{
    const QSize size(643, 490);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.drawPixmap(0, 0, artwork::picture(Picture::Board20, size));
    const QColor label(0xef, 0xef, 0xef);
    QFont font("Liberation Sans");
    font.setPixelSize(18);
    p.setFont(font);
    p.setPen(label);
    p.drawText(QRect(16, 0, 625, 25), Qt::AlignCenter, "Animals and their sounds");
    p.drawText(QRect(8, 408, 329, 33), Qt::AlignCenter, "It is your turn, Anna");
    p.drawText(QRect(392, 408, 105, 33), Qt::AlignCenter, "Matches:");
    p.drawText(QRect(520, 408, 41, 33), Qt::AlignCenter, "3");
    p.drawPixmap(16, 416, artwork::picture(Picture::Stop, {25, 25}));
    p.drawPixmap(48, 416, artwork::picture(Picture::Repeat, {52, 25}));
    QFont bold("Liberation Sans");
    bold.setPixelSize(13);
    bold.setBold(true);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            // Cards are 113 x 81 and step by 124 and 96, which leaves gaps of 11 across and 15
            // down. The last column ends at 14 + 496 + 113 = 623 of 643, and the last row at 32 +
            // 288 + 81 = 401, above the labels at 408.
            const QRect card(14 + 124 * c, 32 + 96 * r, 113, 81);
            // Counts the cards row by row from 0. Number 6 (second row, second column) shows a
            // text and 12 a sound frame, while 9 and 17 stay bare so the empty board can be judged
            // too.
            const int k = r * 5 + c;
            if (k == 6) {
                p.drawPixmap(card.topLeft(), artwork::picture(Picture::TextCardFace, card.size()));
                p.setFont(bold);
                p.setPen(Qt::black);
                p.drawText(card, Qt::AlignCenter | Qt::TextWordWrap, "A dog says woof");
            } else if (k == 12) {
                p.drawPixmap(card.topLeft(), artwork::picture(Picture::SoundFrame5, card.size()));
            } else if (k != 9 && k != 17) {
                p.drawPixmap(card.topLeft(), artwork::picture(Picture::CardBack, card.size()));
            }
        }
    }
    return img;
}

// The program icon at the small sizes desktops show it in.
QImage iconSizes()
{
    const int sides[] = {16, 24, 32, 48, 64};
    // The five sides and the four gaps of 8 add up to 216. The sum repeats the list above, so a
    // new size has to be added in both places.
    QImage img(16 + 24 + 32 + 48 + 64 + 4 * 8, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QIcon icon = artwork::appIcon();
    int x = 0;
    for (int side : sides) {
        // Stands every icon on the bottom edge: the 16 pixel one is drawn from y 48. The ratio of
        // 1.0 asks for real pixels, whatever the screen's scale is.
        p.drawPixmap(x, 64 - side, icon.pixmap(QSize(side, side), 1.0));
        x += side + 8;
    }
    return img;
}

// The text starts just under the picture and its 18 pixels fit in the captionHeight that main()
// keeps free. Narrow pictures get a width of 160, as a name with its size would be cut off at 100.
void drawCaption(QPainter& p, QRect below, const QString& text)
{
    QFont font("Liberation Sans");
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.drawText(QRect(below.left(), below.bottom() + 4, std::max(below.width(), 160), 18),
               Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

int main(int argc, char** argv)
{
    // Needed before any pixmap or font is used, although no window is opened.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: artwork_contact_sheet OUTPUT_FOLDER\n";
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    // Makes the folder itself with any missing parents, and also succeeds when it already exists.
    if (!out.mkpath(".")) {
        QTextStream(stderr) << "cannot create " << out.path() << "\n";
        return 1;
    }

    // The sheet has a fixed width and grows downwards. All places are worked out before anything
    // is drawn, because the height is known only after the last one.
    const int sheetWidth = 2000, gap = 24, captionHeight = 24;
    std::vector<std::pair<QRect, const Item*>> places;
    int x = gap, y = gap, rowHeight = 0;
    // Must match the size boardPreview() draws, since the place is reserved before the preview is
    // made.
    const QSize previewSize(643, 490);
    // Fills rows from left to right and starts a new one when a picture and its gap would pass the
    // right edge. The third picture shows it: x is 1352 and 1352 + 636 + 24 = 2012 is over 2000,
    // so it goes to x 24 and y 24 + 480 + 24 + 24 = 552.
    auto place = [&](QSize shown) {
        if (x + shown.width() + gap > sheetWidth) {
            x = gap;
            y += rowHeight + captionHeight + gap;
            rowHeight = 0;
        }
        QRect r(QPoint(x, y), shown);
        x += shown.width() + gap;
        // The tallest picture so far decides where the next row begins.
        rowHeight = std::max(rowHeight, shown.height());
        return r;
    };
    for (const Item& item : items())
        places.emplace_back(place(item.size * item.zoom), &item);
    const QImage icons = iconSizes();
    const QRect iconsPlace = place(icons.size());
    const QRect previewPlace = place(previewSize);
    // The last row was never closed by a wrap, so its height and caption are added here.
    const int sheetHeight = y + rowHeight + captionHeight + gap;

    QImage sheet(sheetWidth, sheetHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xd8, 0xd8, 0xd8));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& [rect, item] : places) {
        // Rendered at its own size for the file. A picture that comes back null ends the run with
        // 1, and no sheet is written.
        const QPixmap pixmap = artwork::picture(item->which, item->size);
        if (pixmap.isNull()) {
            QTextStream(stderr) << "cannot render " << item->name << "\n";
            return 1;
        }
        pixmap.save(out.filePath(item->name + ".png"));
        // Shown at zoom: render again at the shown size so it stays sharp.
        p.drawPixmap(rect.topLeft(), artwork::picture(item->which, rect.size()));
        // Gives the size of the saved file, not the enlarged one on the sheet.
        drawCaption(p, rect,
                    QString("%1  %2 x %3")
                        .arg(item->name)
                        .arg(item->size.width())
                        .arg(item->size.height()));
    }
    p.drawImage(iconsPlace.topLeft(), icons);
    drawCaption(p, iconsPlace, "icon 16 to 64");
    const QImage preview = boardPreview();
    preview.save(out.filePath("board-preview.png"));
    p.drawImage(previewPlace.topLeft(), preview);
    drawCaption(p, previewPlace, "board20 with cards and labels");
    artwork::appIcon().pixmap(256).save(out.filePath("icon-256.png"));
    // Painting has to be finished before the image is saved.
    p.end();
    if (!sheet.save(out.filePath("contact-sheet.png"))) {
        QTextStream(stderr) << "cannot write the contact sheet\n";
        return 1;
    }
    return 0;
}
