// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Watches the program's windows that open while the board is up (the about screen, the help
// text, a message box): `hold` as the first opens, `release` once the last has gone. Menus and
// tool tips are no windows here.
class WindowsOverBoard : public QObject
{
public:
    WindowsOverBoard(QWidget* board, std::function<void()> hold, std::function<void()> release);
    ~WindowsOverBoard() override;

    bool isHolding() const { return !m_open.isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void opened(QWidget* window);
    void closed(QWidget* window);

    QWidget* m_board;
    std::function<void()> m_hold;
    std::function<void()> m_release;
    QList<QPointer<QWidget>> m_open;
};
