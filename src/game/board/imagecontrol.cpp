// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/imagecontrol.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

// A hand over what can be clicked now.
void ImageControl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::changeEvent(event);
}

void ImageControl::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    // Any press of another button clears the flag, so a left release that follows it is no click.
    m_pressed = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must come over the control: a press dragged outside rect() and let go there is
    // taken back.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before clicked() goes out, so a slot finds the control already at rest.
    m_pressed = false;
    if (click)
        emit clicked();
}

void ImageControl::activate()
{
    if (isEnabled())
        emit clicked();
}

void ImageControl::setKeyboardFocused(bool on)
{
    // An unchanged state sends nothing, so a screen reader does not hear the same focus twice.
    if (on == m_keyboardFocused)
        return;
    m_keyboardFocused = on;
    // These flags name what changed, not the new value, so focused is set when the frame leaves as
    // well.
    QAccessible::State changed;
    changed.focused = true;
    QAccessibleStateChangeEvent stateChange(this, changed);
    QAccessible::updateAccessibility(&stateChange);
    if (on) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
