#pragma once

#include <QComboBox>

namespace platform
{
class Drives;
}

namespace editor
{

// A drive list: the roots of the ready drives, read again each time the list opens, so a disc
// or a stick put in later appears. driveChosen() comes when the user picks a drive.
class DriveBox : public QComboBox
{
    Q_OBJECT

public:
    DriveBox(platform::Drives& drives, QWidget* parent = nullptr);

    // Reads the drives again and shows the one that holds `path`.
    void showDriveOf(const QString& path);
    QString drive() const { return currentText(); }

    void showPopup() override;

signals:
    void driveChosen(const QString& root);

private:
    void refresh(const QString& shown);

    platform::Drives& m_drives;
};

// The root among `roots` that holds `path`: the longest that is a prefix of whole folders.
QString driveOf(const QStringList& roots, const QString& path);

} // namespace editor
