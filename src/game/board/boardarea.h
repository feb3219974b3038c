// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The board's client area. Screen readers find in it, in reading order, the controls the board
// names, as far as they are shown: a card that has left the board cannot be reached.
class BoardArea : public QWidget
{
    Q_OBJECT

public:
    explicit BoardArea(QWidget* parent = nullptr);

    void setReadingOrder(const QList<QWidget*>& controls);
    // The controls of the reading order that are shown now.
    QList<QWidget*> shownControls() const;

private:
    QList<QPointer<QWidget>> m_readingOrder;
};
