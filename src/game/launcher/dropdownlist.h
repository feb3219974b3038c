#pragma once

#include <QComboBox>

// A drop-down list that tells when its list is opened, and whose selection handler runs for
// the program's selections as for the user's.
class DropDownList : public QComboBox
{
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);

    void showPopup() override;
    // Selects entry `index` and runs the selection handler, even when the entry was selected.
    void select(int index);

signals:
    void droppedDown();
    // A choice of the user or of the program.
    void chosen(int index);
};
