// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>

namespace print
{

enum class Paper { A4, Letter };

// Where square cards lie on printed pages, in millimetres from a page's top-left corner: a grid
// of touching cards (one cut line between two), centred below the title and above the page
// number. For two-sided printing each page of faces is followed by a page of backs, mirrored
// about the page's vertical middle, so that a sheet turned over its long edge shows each card's
// back behind its face.
class CardSheet
{
public:
    static constexpr qreal MarginMm = 10;
    static constexpr qreal HeaderMm = 9; // the title, above the cards
    static constexpr qreal FooterMm = 9; // the page number, below them

    CardSheet(Paper paper, qreal cardMm, int cardCount, bool backs);

    static QSizeF paperSizeMm(Paper paper);

    QSizeF pageSize() const { return m_page; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int cardsPerPage() const { return m_columns * m_rows; }
    // Pages of faces; with backs, as many pages of backs again.
    int facePages() const;
    int pageCount() const;

    // What page `page` (from 0) shows: faces of cards firstCard..firstCard+count-1, or their
    // backs.
    struct PageContent {
        bool backs = false;
        int firstCard = 0;
        int count = 0;
    };
    PageContent page(int page) const;

    // The place of card `card` (from 0) on its page of faces, and of its back on the page of
    // backs that follows.
    QRectF faceRect(int card) const;
    QRectF backRect(int card) const;
    // The lines to cut along on a page holding `count` cards: every edge of every card, each
    // shared edge once.
    QList<QLineF> cutLines(int count) const;
    QRectF titleRect() const;
    QRectF footerRect() const;

private:
    QSizeF m_page;
    qreal m_card;
    int m_cardCount;
    bool m_backs;
    int m_columns = 1;
    int m_rows = 1;
    QPointF m_gridOrigin;
};

} // namespace print
