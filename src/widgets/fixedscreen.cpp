// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fixedscreen.h"

#include "platform/twips.h"

#include <QLabel>
#include <QVBoxLayout>

namespace widgets
{

// Call it on a window not yet shown: changing the window flags hides a visible one. The flags
// replace the whole set, so no minimize or maximize button is asked for.
QLabel* makeFixedScreen(QWidget* screen, const QString& title, artwork::Picture background,
                        QSize areaTwips)
{
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    screen->setWindowTitle(title);
    screen->setWindowIcon(artwork::appIcon());

    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Holds the window at the layout's size hint. With no margins or spacing that is the
    // background's size, plus the height of a menu bar once one is added.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const QSize area = platform::sizeFromTwips(areaTwips.width(), areaTwips.height());
    auto* label = new QLabel(screen);
    label->setObjectName(QStringLiteral("background"));
    label->setFixedSize(area);
    label->setPixmap(artwork::picture(background, area));
    layout->addWidget(label);
    return label;
}

} // namespace widgets
