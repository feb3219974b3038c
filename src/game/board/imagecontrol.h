// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

// An image control: shows a picture stretched to its size and reports clicks while enabled.
class ImageControl : public QWidget
{
    Q_OBJECT

public:
    explicit ImageControl(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

    // Clicks the control from the keyboard or a screen reader: as a click, only while enabled.
    void activate();
    // The keyboard's frame is on this control: screen readers hear it as focused.
    void setKeyboardFocused(bool on);
    bool isKeyboardFocused() const { return m_keyboardFocused; }

signals:
    void clicked();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    bool m_pressed = false;
    bool m_keyboardFocused = false;
};
