// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/focusframe.h"

#include <QPainter>
#include <QPainterPath>

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Stays hidden until surround() gives it a card to go round.
    hide();
}

void FocusFrame::surround(const QRect& card)
{
    // A card of 100 by 80 at (50, 40) gives a frame of 110 by 90 at (45, 35).
    setGeometry(card.adjusted(-Reach, -Reach, Reach, Reach));
    show();
    raise();
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    const QColor Edge(20, 20, 20);
    const QColor Band(255, 212, 0);
    constexpr qreal EdgeWidth = 1;
    QPainter painter(this);
    const QRectF outer = QRectF(rect());
    const QRectF inner = outer.adjusted(Reach, Reach, -Reach, -Reach);
    // A painter path fills by the odd-even rule unless told otherwise, so the inner rectangle
    // becomes a hole through which the card shows.
    QPainterPath ring;
    ring.addRect(outer);
    ring.addRect(inner);
    painter.fillPath(ring, Edge);
    QPainterPath band;
    // One pixel in from either side: of the ring's 5 pixels the band covers the middle 3 and
    // leaves a dark line of 1 on each edge.
    band.addRect(outer.adjusted(EdgeWidth, EdgeWidth, -EdgeWidth, -EdgeWidth));
    band.addRect(inner.adjusted(-EdgeWidth, -EdgeWidth, EdgeWidth, EdgeWidth));
    painter.fillPath(band, Band);
}
