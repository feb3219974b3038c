// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The desktop's own style, but the icon of a menu bar's overflow button (never shown on the
// programs' fixed windows) is read from its image files only when it is drawn: reading it
// loads every image format plugin while the first window is being made.
class ProgramStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
