#pragma once

#include <QComboBox>

namespace installer
{

// The list of drives (mount points). A root too long for the box is shortened in the middle,
// where a mount point holds the least telling part, and shown whole in the tool tip.
class DriveList : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace installer
