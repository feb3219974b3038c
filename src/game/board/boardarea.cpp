// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/boardarea.h"

BoardArea::BoardArea(QWidget* parent) : QWidget(parent) {}

void BoardArea::setReadingOrder(const QList<QWidget*>& controls)
{
    m_readingOrder.clear();
    for (QWidget* control : controls)
        m_readingOrder.append(control);
}

QList<QWidget*> BoardArea::shownControls() const
{
    QList<QWidget*> shown;
    for (const QPointer<QWidget>& control : m_readingOrder) {
        // A deleted control has become null. isHidden() looks at the control itself, so controls
        // still count while the window around them is not yet shown.
        if (control && !control->isHidden())
            shown.append(control);
    }
    return shown;
}
