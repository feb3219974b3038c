// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace widgets
{

// A drop-down list that tells when its list is opened, and whose selection handler runs for
// the program's selections as for the user's. While the list is closed the mouse wheel changes
// nothing unless the keyboard gave the list its focus, so scrolling past a screen never
// changes a choice.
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

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_keyboardFocus = false;
};

} // namespace widgets
