// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/print/cardset.h"
#include "game/print/cardsheet.h"

#include <QFont>
#include <QImage>
#include <QSizeF>

class QPagedPaintDevice;
class QPainter;

namespace print
{

struct PrintOptions {
    Paper paper = Paper::A4;
    int cardCm = 6; // 5, 6 or 7
    bool cutLines = true;
    bool backs = false;
};

// The paper a desktop's locale prints on: Letter where the US customary units are in use, else A4.
Paper localePaper();

// Paints the cards of a set on pages: a text fitted into its card as the board fits it, smaller
// where it must but never cut; a picture scaled into the card, at most 300 dots per inch; a
// sound card's speaker with its name; the title at the top and the page number at the foot of
// every page; with backs, each page of faces followed by its mirrored page of card backs.
class CardPrinter
{
public:
    static constexpr int MaxPictureDpi = 300;

    CardPrinter(const CardSet& set, const PrintOptions& options);

    const CardSheet& sheet() const { return m_sheet; }

    // On a device set up for the options' paper (a QPdfWriter or a QPrinter). False when the
    // device cannot be painted on.
    bool print(QPagedPaintDevice& device) const;
    bool writePdf(const QString& path) const;

    // The text as drawn into `room` (pixels) and the font it is drawn in, from `basePixels`
    // down: below the board's smallest size only with long words broken, and never cut.
    struct FittedText {
        QFont font;
        QString shown;
    };
    static FittedText fitText(const QString& text, QSizeF room, qreal basePixels);
    // The pixels a picture of `room` (device pixels) has at the highest resolution printed.
    static QSize mostPixels(QSizeF room, qreal deviceDpi);
    // `picture` made no larger than `room` (pixels of a device of `deviceDpi`) holds at
    // MaxPictureDpi.
    static QImage limitedPicture(const QImage& picture, QSizeF room, qreal deviceDpi);

private:
    void paintPage(QPainter& painter, int page, qreal pxPerMm) const;
    void paintFace(QPainter& painter, const PrintCard& card, const QRectF& rect,
                   qreal deviceDpi) const;
    void paintFittedText(QPainter& painter, const QString& text, const QRectF& rect) const;

    const CardSet& m_set;
    PrintOptions m_options;
    CardSheet m_sheet;
};

} // namespace print
