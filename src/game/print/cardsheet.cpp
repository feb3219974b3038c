// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/print/cardsheet.h"

#include <QLineF>
#include <algorithm>

namespace print
{

// Works out a grid of square cards for a paper size and answers from it where each card, back, cut
// line and heading lies. The constructor fixes columns, rows and origin; the other methods only
// compute from these, so they can be called in any order.
CardSheet::CardSheet(Paper paper, qreal cardMm, int cardCount, bool backs)
    : m_page(paperSizeMm(paper)), m_card(cardMm), m_cardCount(cardCount), m_backs(backs)
{
    const qreal width = m_page.width() - 2 * MarginMm;
    const qreal height = m_page.height() - 2 * MarginMm - HeaderMm - FooterMm;
    // A4 leaves 190 x 259 mm, so 60 mm cards lie in 3 columns and 4 rows with the grid's corner at
    // (15, 28.5). At least 1 of each keeps cardsPerPage from being 0, by which other methods
    // divide.
    m_columns = std::max(1, int(width / m_card));
    m_rows = std::max(1, int(height / m_card));
    m_gridOrigin = {(m_page.width() - m_columns * m_card) / 2,
                    MarginMm + HeaderMm + (height - m_rows * m_card) / 2};
}

QSizeF CardSheet::paperSizeMm(Paper paper)
{
    return paper == Paper::A4 ? QSizeF(210, 297) : QSizeF(215.9, 279.4);
}

int CardSheet::facePages() const
{
    // Rounds up: 25 cards at 12 a page take (25 + 11) / 12 = 3 pages. No cards still give one
    // page.
    return std::max(1, (m_cardCount + cardsPerPage() - 1) / cardsPerPage());
}

int CardSheet::pageCount() const
{
    return m_backs ? 2 * facePages() : facePages();
}

CardSheet::PageContent CardSheet::page(int page) const
{
    const int sheet = m_backs ? page / 2 : page;
    const int first = sheet * cardsPerPage();
    return {m_backs && page % 2 == 1, first,
            std::clamp(m_cardCount - first, 0, cardsPerPage())};
}

QRectF CardSheet::faceRect(int card) const
{
    const int place = card % cardsPerPage();
    const QPointF corner =
        m_gridOrigin + QPointF(place % m_columns * m_card, place / m_columns * m_card);
    return {corner, QSizeF(m_card, m_card)};
}

QRectF CardSheet::backRect(int card) const
{
    const QRectF face = faceRect(card);
    // On A4 a 60 mm face from x = 15 to 75 has its back at 210 - 75 = 135.
    return {m_page.width() - face.right(), face.top(), face.width(), face.height()};
}

QList<QLineF> CardSheet::cutLines(int count) const
{
    QList<QLineF> lines;
    for (int card = 0; card < count; ++card) {
        const QRectF r = faceRect(card);
        const int place = card % cardsPerPage();
        // Top and left edges unless a card above or to the left drew them as its own.
        if (place < m_columns)
            lines << QLineF(r.topLeft(), r.topRight());
        if (place % m_columns == 0)
            lines << QLineF(r.topLeft(), r.bottomLeft());
        // A full page of 3 x 4 cards gives 3 top, 4 left and 24 further lines, 31 in all.
        lines << QLineF(r.topRight(), r.bottomRight()) << QLineF(r.bottomLeft(), r.bottomRight());
    }
    return lines;
}

QRectF CardSheet::titleRect() const
{
    return {MarginMm, MarginMm, m_page.width() - 2 * MarginMm, HeaderMm};
}

QRectF CardSheet::footerRect() const
{
    return {MarginMm, m_page.height() - MarginMm - FooterMm, m_page.width() - 2 * MarginMm,
            FooterMm};
}

} // namespace print
