// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace platform
{
class Drives;
}

namespace widgets
{

// The list of drives (mount points), read again each time the list opens, so a disc or a stick
// put in later appears and one taken out leaves; opening it keeps the drive shown. A root too
// long for the box is shortened in the middle, where a mount point holds the least telling
// part, and shown whole in the tool tip. The wheel over the closed list changes nothing.
// driveChosen() comes when the user picks a drive.
class DriveList : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveList(platform::Drives& drives, QWidget* parent = nullptr);

    // Reads the drives again and shows the one that holds `path`.
    void showDriveOf(const QString& path);
    QString drive() const { return currentText(); }

    void showPopup() override;

signals:
    void driveChosen(const QString& root);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void refresh(const QString& shown);

    platform::Drives& m_drives;
};

// The root among `roots` that holds `path`: the longest that is a prefix of whole folders.
QString driveOf(const QStringList& roots, const QString& path);

} // namespace widgets
