// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dropdownlist.h"

#include <QFocusEvent>
#include <QWheelEvent>

namespace widgets
{

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    // The wheel must not take the focus either.
    setFocusPolicy(Qt::StrongFocus);
    // activated() comes only from the user, never from setCurrentIndex(), so the handler runs
    // once per choice.
    connect(this, &QComboBox::activated, this, &DropDownList::chosen);
}

void DropDownList::showPopup()
{
    emit droppedDown();
    QComboBox::showPopup();
}

void DropDownList::select(int index)
{
    setCurrentIndex(index);
    emit chosen(currentIndex());
}

void DropDownList::focusInEvent(QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        m_keyboardFocus = true;
        break;
    case Qt::PopupFocusReason: // back from the open list: as before
        break;
    default:
        m_keyboardFocus = false;
        break;
    }
    QComboBox::focusInEvent(event);
}

void DropDownList::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason)
        m_keyboardFocus = false;
    QComboBox::focusOutEvent(event);
}

void DropDownList::wheelEvent(QWheelEvent* event)
{
    if (m_keyboardFocus)
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

} // namespace widgets
