/*
 * A combo box that paints its own closed state, so that a long entry is shortened in the drawing
 * alone.
 */
#include "installer/drivelist.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

namespace installer
{

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    view()->setTextElideMode(Qt::ElideMiddle);
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
}

void DriveList::showPopup()
{
    // Sent before the base class opens the list, so a directly connected slot can still change the
    // entries.
    emit aboutToShowPopup();
    QComboBox::showPopup();
}

void DriveList::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event passes on to the parent widget.
    event->ignore();
}

void DriveList::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect label =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Only the style option's copy is shortened; the entry itself stays whole.
    option.currentText =
        fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, label.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace installer
