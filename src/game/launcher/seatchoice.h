#pragma once

#include "game/launcher/launchermodel.h"
#include "game/seat.h"

#include <QObject>

class QAction;
class QActionGroup;
class QLineEdit;
class QMenu;

// Who plays a seat, chosen at the right end of its name box: a small picture of a person or
// of the computer that opens a menu of a person and the computer's three levels. The same
// entries stand in the name box's context menu, for the keyboard. A person's seat shows the
// picture only while the mouse is over the box or the box has the focus, so a launcher of
// persons looks as it always did.
class SeatChoice : public QObject
{
    Q_OBJECT

public:
    SeatChoice(QLineEdit* nameBox, int player);

    // Shows the seat as the model has it; `refusal` says why the computer may not take it.
    void show(Seat::Kind kind, Seat::Level level, LauncherModel::ComputerRefusal refusal);

    QAction* button() const { return m_button; }
    QMenu* menu() const { return m_menu; }

signals:
    void chosen(Seat::Kind kind, Seat::Level level);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addEntry(const QString& text, Seat::Kind kind, Seat::Level level);
    void showContextMenu(const QPoint& at);
    void updateButton();

    QLineEdit* m_nameBox;
    QAction* m_button;
    QMenu* m_menu;
    QActionGroup* m_entries;
    bool m_computer = false;
    bool m_hovered = false;
};
