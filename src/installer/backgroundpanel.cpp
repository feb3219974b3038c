// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/backgroundpanel.h"

#include "artwork/artwork.h"

#include <QPainter>

namespace installer
{

BackgroundPanel::BackgroundPanel(QWidget* parent) : QWidget(parent) {}

void BackgroundPanel::paintEvent(QPaintEvent*)
{
    // Rendered again only when the panel's size changes.
    if (m_picture.isNull() || m_picture.deviceIndependentSize().toSize() != size())
        m_picture = artwork::picture(artwork::Picture::InstallerBackground, size());
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
}

} // namespace installer
