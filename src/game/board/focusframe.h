// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The keyboard's frame: a ring drawn around a card, wholly outside it, so it never covers the
// card's text or picture. Dark edges round a bright band keep it clear on every background.
class FocusFrame : public QWidget
{
    Q_OBJECT

public:
    // How far the ring reaches out from the card, in pixels (the gap between two cards is 11).
    static constexpr int Reach = 5;

    explicit FocusFrame(QWidget* parent = nullptr);

    // Shows the ring around `card`, a rectangle in the parent's coordinates.
    void surround(const QRect& card);

protected:
    void paintEvent(QPaintEvent* event) override;
};
