// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

namespace installer
{

// The installer's background picture, stretched over the whole panel.
class BackgroundPanel : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace installer
