#pragma once

#include <QComboBox>

namespace installer
{

// The list of drives (mount points). A root too long for the box is shortened in the middle,
// where a mount point holds the least telling part, and shown whole in the tool tip. The
// owner refreshes the drives when the list opens (a disc put in later appears); the wheel over
// the closed list changes nothing.
class DriveList : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    void showPopup() override;

signals:
    void aboutToShowPopup();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace installer
