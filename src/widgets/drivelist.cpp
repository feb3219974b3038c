// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/drivelist.h"

#include "platform/display.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

namespace widgets
{

QString driveOf(const QStringList& roots, const QString& path)
{
    QString best;
    for (const QString& root : roots) {
        // The added slash makes only whole folder names match: "/media/disc" lies on "/media", but
        // "/media2" does not and falls to "/".
        const bool holds = path == root || root == u"/" ||
                           path.startsWith(root.endsWith(u'/') ? root : root + u'/');
        // The longest root wins, as mounts nest; the first of equal ones stays. Without a match
        // the result is empty.
        if (holds && root.size() > best.size())
            best = root;
    }
    return best;
}

DriveList::DriveList(platform::Drives& drives, QWidget* parent)
    : QComboBox(parent), m_drives(drives)
{
    view()->setTextElideMode(Qt::ElideMiddle);
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit driveChosen(itemText(index)); });
    refresh(QString());
}

void DriveList::showDriveOf(const QString& path)
{
    refresh(driveOf(m_drives.drives(), path));
}

void DriveList::showPopup()
{
    // Read before the list opens, with the present drive selected again if it is still there.
    refresh(currentText());
    QComboBox::showPopup();
}

void DriveList::refresh(const QString& shown)
{
    {
        // Clearing and filling change the current entry several times; blocked, none of this
        // reaches listeners. The tool tip hangs on the same signal, so it is set by hand
        // afterwards.
        const QSignalBlocker quiet(this);
        clear();
        addItems(m_drives.drives());
        // A drive that is gone gives -1, which leaves no entry selected.
        setCurrentIndex(findText(shown));
    }
    setToolTip(currentText());
}

void DriveList::wheelEvent(QWheelEvent* event)
{
    // Ignored, the event passes to the parent, which can scroll.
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
    // Shortened only in the option used for drawing; the entry keeps its full text, which drive()
    // and the tool tip give.
    option.currentText =
        fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, label.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace widgets
