// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/print/cardprinter.h"

#include "artwork/artwork.h"
#include "game/print/printtexts.h"
#include "platform/textfit.h"
#include "widgets/cardpicture.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace print
{
namespace
{

// The board draws texts in 9.75 point bold on cards 1695 twips (29.9 mm) wide, down to 7
// points, 8 of its 113 pixels from the edges: printed cards keep those proportions.
constexpr qreal BoardCardMm = 1695.0 / 1440.0 * 25.4;
constexpr qreal BoardCardAspect = 1695.0 / 1215.0;
constexpr qreal BoardTextPoints = 9.75;
// The floor of the first try in fitText, scaled with the card like the base size.
constexpr qreal BoardSmallestPoints = 7.0;
// On a 60 mm card the margin is 60 * 8 / 113 = 4.2 mm a side, which leaves 51.5 mm for the
// content.
constexpr qreal TextMarginShare = 8.0 / 113.0;
// Below the board's smallest size a text still shrinks, down to this, rather than be cut.
constexpr qreal SmallestPixels = 1.0;
constexpr qreal HeadingPoints = 11;
constexpr qreal MmPerInch = 25.4;
constexpr int TextFlags = Qt::AlignCenter | Qt::TextWordWrap;
// A zero width space: it prints nothing, but a line may wrap there.
const QChar BreakOpportunity(0x200B);

QFont cardFont(qreal pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Sized in pixels so that the text measures the same as it is drawn, whatever the dpi of the
    // screen. QFont takes no pixel size below 1.
    font.setPixelSize(std::max(1, qRound(pixels)));
    return font;
}

// Words too wide for a line get a break opportunity after each letter.
QString breakableWords(const QString& text, const QFont& font, qreal width)
{
    const QFontMetricsF metrics(font);
    // Splitting and joining on the same characters keeps the text's own line breaks and repeated
    // spaces; only words too wide for the line change.
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        QStringList words = line.split(u' ');
        for (QString& word : words) {
            if (metrics.horizontalAdvance(word) <= width)
                continue;
            QString breakable;
            for (const QChar letter : word)
                breakable.append(letter).append(BreakOpportunity);
            word = breakable;
        }
        line = words.join(u' ');
    }
    return lines.join(u'\n');
}

QRectF inner(const QRectF& card)
{
    const qreal margin = card.width() * TextMarginShare;
    return card.adjusted(margin, margin, -margin, -margin);
}

// Scales up as well as down and centres the result: a 400 x 200 picture in a 100 x 100 room
// becomes 100 x 50, with 25 free above and below.
QRectF fittedInto(const QSizeF& picture, const QRectF& room)
{
    const QSizeF size = picture.scaled(room.size(), Qt::KeepAspectRatio);
    return {room.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

} // namespace

Paper localePaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter
                                                                       : Paper::A4;
}

// Only a reference to the set is kept, so the set must outlive the printer. The options are
// copied, and the grid is fixed here from the number of cards.
CardPrinter::CardPrinter(const CardSet& set, const PrintOptions& options)
    : m_set(set), m_options(options),
      m_sheet(options.paper, options.cardCm * 10.0, int(set.cards.size()), options.backs)
{
}

CardPrinter::FittedText CardPrinter::fitText(const QString& text, QSizeF room, qreal basePixels)
{
    const QFont base = cardFont(basePixels);
    // With basePixels 195 the first try goes no lower than 195 * 7 / 9.75 = 140 pixels.
    const qreal readable = basePixels * BoardSmallestPoints / BoardTextPoints;
    FittedText fit{platform::fittedFont(base, {text}, room, TextFlags, readable), text};
    if (platform::textsFit(fit.font, {text}, room, TextFlags))
        return fit;
    // Words are measured in the font the first try ended with. The second try then starts from the
    // base size again, with the broken text and a floor of 1 pixel.
    fit.shown = breakableWords(text, fit.font, room.width());
    fit.font = platform::fittedFont(base, {fit.shown}, room, TextFlags, SmallestPixels);
    return fit;
}

QSize CardPrinter::mostPixels(QSizeF room, qreal deviceDpi)
{
    // A room of 1200 x 1200 pixels at 600 dpi gives 600 x 600. Below 300 dpi the result is larger
    // than the room.
    return (room * (MaxPictureDpi / deviceDpi)).toSize();
}

QImage CardPrinter::limitedPicture(const QImage& picture, QSizeF room, qreal deviceDpi)
{
    const QSizeF most = mostPixels(room, deviceDpi);
    // A picture is never enlarged here; the painter stretches a small one when it draws it. One
    // that is too large in either direction shrinks with its proportions kept.
    if (picture.width() <= most.width() && picture.height() <= most.height())
        return picture;
    return picture.scaled(most.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool CardPrinter::writePdf(const QString& path) const
{
    QPdfWriter writer(path);
    // Must be set before print, which takes its scale from the device's dpi: here 300 / 25.4 =
    // 11.8 pixels per millimetre.
    writer.setResolution(MaxPictureDpi);
    writer.setTitle(m_set.title);
    writer.setCreator(QStringLiteral("Twindle Zodovovavor"));
    return print(writer);
}

bool CardPrinter::print(QPagedPaintDevice& device) const
{
    const QSizeF page = m_sheet.pageSize();
    device.setPageSize(QPageSize(page, QPageSize::Millimeter));
    // CardSheet measures from the paper's corner and keeps margins of its own, so margins on the
    // device would shift every card. Size and margins come before begin, which opens the first
    // page with them.
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal pxPerMm = device.logicalDpiX() / MmPerInch;
    for (int p = 0; p < m_sheet.pageCount(); ++p) {
        // begin has already opened page 0, so a new page is asked for only between pages.
        if (p > 0 && !device.newPage())
            return false;
        paintPage(painter, p, pxPerMm);
    }
    return painter.end();
}

void CardPrinter::paintPage(QPainter& painter, int page, qreal pxPerMm) const
{
    const auto px = [pxPerMm](const QRectF& mm) {
        return QRectF(mm.topLeft() * pxPerMm, mm.size() * pxPerMm);
    };
    const qreal dpi = pxPerMm * MmPerInch;
    const CardSheet::PageContent content = m_sheet.page(page);

    QFont heading(QStringLiteral("Liberation Sans"));
    // 11 points at 300 dpi are 11 / 72 * 300 = 46 pixels.
    heading.setPixelSize(qRound(HeadingPoints / 72 * dpi));
    painter.setFont(heading);
    painter.setPen(Qt::black);
    painter.drawText(px(m_sheet.titleRect()), Qt::AlignCenter | Qt::TextSingleLine, m_set.title);
    const int sheetNumber = content.firstCard / m_sheet.cardsPerPage() + 1;
    const QString footer =
        content.backs ? QString(texts::BacksOfPage).arg(sheetNumber)
                      : QString(texts::PageNumber).arg(page + 1).arg(m_sheet.pageCount());
    painter.drawText(px(m_sheet.footerRect()), Qt::AlignCenter | Qt::TextSingleLine, footer);

    if (content.backs) {
        const qreal side = m_sheet.faceRect(0).width() * pxPerMm;
        // The side in pixels, capped at 300 dpi: a 60 mm card at 1200 dpi is 2835 pixels wide, but
        // its back is made with 709.
        const int most = qRound(side * std::min(1.0, MaxPictureDpi / dpi));
        // The back is stretched over the card, as the board stretches it.
        const QImage chosen =
            m_set.backFile.isEmpty()
                ? QImage()
                : widgets::pictureFile(m_set.backFile, mostPixels(QSizeF(side, side), dpi));
        // One image serves all cards of the page. The built-in back is used both when no file is
        // named and when the named file gives no picture.
        const QImage back =
            chosen.isNull()
                ? artwork::picture(artwork::Picture::CardBack, QSize(most, most)).toImage()
                : limitedPicture(chosen, QSizeF(side, side), dpi);
        for (int c = content.firstCard; c < content.firstCard + content.count; ++c)
            painter.drawImage(px(m_sheet.backRect(c)), back);
        // Backs get no cut lines; those on the faces serve the whole sheet.
        return;
    }
    // The count from page() stops at the last card, so the index stays inside the set.
    for (int c = content.firstCard; c < content.firstCard + content.count; ++c)
        paintFace(painter, m_set.cards[c], px(m_sheet.faceRect(c)), dpi);
    if (m_options.cutLines) {
        // Set after the faces, because painting a text changes the pen. The lines then lie on top
        // of the cards.
        painter.setPen(QPen(Qt::gray, 0.2 * pxPerMm, Qt::DashLine));
        for (const QLineF& line : m_sheet.cutLines(content.count))
            painter.drawLine(QLineF(line.p1() * pxPerMm, line.p2() * pxPerMm));
    }
}

void CardPrinter::paintFace(QPainter& painter, const PrintCard& card, const QRectF& rect,
                            qreal deviceDpi) const
{
    const QRectF room = inner(rect);
    switch (card.kind) {
    case PrintCard::Kind::Text:
        return paintFittedText(painter, card.text, room);
    case PrintCard::Kind::Picture: {
        const QImage picture = widgets::pictureFile(card.file, mostPixels(room.size(), deviceDpi));
        // The card's text is the picture's file name as the gameset has it, so a missing picture
        // prints its name in place of a blank card.
        if (picture.isNull())
            return paintFittedText(painter, card.text, room);
        const QRectF target = fittedInto(picture.size(), room);
        // The limit is worked out again for the target, which is smaller than the room when the
        // proportions differ.
        painter.drawImage(target, limitedPicture(picture, target.size(), deviceDpi));
        return;
    }
    case PrintCard::Kind::Sound: {
        // The speaker gets the upper 60 percent and the name the rest. On a 60 mm card at 300 dpi
        // the room is 608 pixels high, so the speaker is 365 high and 509 wide.
        const QRectF symbolRoom(room.topLeft(), QSizeF(room.width(), room.height() * 0.6));
        const qreal most = symbolRoom.height() * std::min(1.0, MaxPictureDpi / deviceDpi);
        // The speaker as the board's sound card draws it, in the board card's proportions.
        const QPixmap speaker = artwork::picture(
            artwork::Picture::SoundFrame1, QSize(qRound(most * BoardCardAspect), qRound(most)));
        painter.drawPixmap(fittedInto(speaker.size(), symbolRoom), speaker, speaker.rect());
        paintFittedText(painter, card.text,
                        QRectF(room.left(), symbolRoom.bottom(), room.width(),
                               room.height() - symbolRoom.height()));
        return;
    }
    }
}

void CardPrinter::paintFittedText(QPainter& painter, const QString& text,
                                  const QRectF& rect) const
{
    const qreal dpi = painter.device()->logicalDpiX();
    // The board's text size grows with the card: 60 mm at 300 dpi gives 9.75 * 60 / 29.9 / 72 *
    // 300 = 81.5 pixels.
    const qreal basePixels = BoardTextPoints * (m_options.cardCm * 10.0 / BoardCardMm) / 72 * dpi;
    const FittedText fit = fitText(text, rect.size(), basePixels);
    painter.setFont(fit.font);
    painter.setPen(Qt::black);
    // The flags must be those fitText measured with, or the lines would wrap differently and might
    // not fit.
    painter.drawText(rect, TextFlags, fit.shown);
}

} // namespace print
