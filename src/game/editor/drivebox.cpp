/*
 * Offers the drives in a combo box and finds the one that holds a given path. The drive list is
 * read anew whenever a path is shown or the popup opens, and the selection is then restored by its
 * text. driveChosen() follows activated, which Qt sends for the user's choices only.
 */
#include "game/editor/drivebox.h"

#include "platform/display.h"

namespace editor
{

QString driveOf(const QStringList& roots, const QString& path)
{
    QString best;
    for (const QString& root : roots) {
        // The added slash keeps /mnt/a from holding /mnt/ab.
        const bool holds = path == root || root == u"/" ||
                           path.startsWith(root.endsWith(u'/') ? root : root + u'/');
        // The longest root wins: /mnt/usb/x lies under both / and /mnt/usb, and belongs to the
        // second. With no match the result is empty.
        if (holds && root.size() > best.size())
            best = root;
    }
    return best;
}

DriveBox::DriveBox(platform::Drives& drives, QWidget* parent) : QComboBox(parent), m_drives(drives)
{
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit driveChosen(itemText(index)); });
}

void DriveBox::showDriveOf(const QString& path)
{
    refresh(driveOf(m_drives.drives(), path));
}

void DriveBox::showPopup()
{
    refresh(currentText());
    QComboBox::showPopup();
}

void DriveBox::refresh(const QString& shown)
{
    // Clearing and refilling would otherwise announce index changes that nobody chose.
    const QSignalBlocker quiet(this);
    clear();
    addItems(m_drives.drives());
    // findText() gives -1 for a drive that is gone, and the first one is shown instead.
    setCurrentIndex(std::max(0, findText(shown)));
    setToolTip(currentText());
}

} // namespace editor
