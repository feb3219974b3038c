// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/windowsoverboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Filters the events of the whole application to keep a list of the windows open besides the
// board. eventFilter() lets only top-level widgets through and passes a Show to opened(), a Hide
// or Destroy to closed(); it returns false throughout, so the events still reach their windows.
WindowsOverBoard::WindowsOverBoard(QWidget* board, std::function<void()> hold,
                                   std::function<void()> release)
    : QObject(board), m_board(board), m_hold(std::move(hold)), m_release(std::move(release))
{
    QCoreApplication::instance()->installEventFilter(this);
}

WindowsOverBoard::~WindowsOverBoard()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowsOverBoard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Destroy)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (window == nullptr || window == m_board || !window->isWindow())
        return false;
    const Qt::WindowType kind = window->windowType();
    if (kind == Qt::Popup || kind == Qt::ToolTip)
        return false;
    if (type == QEvent::Show)
        opened(window);
    else
        closed(window);
    return false;
}

void WindowsOverBoard::opened(QWidget* window)
{
    if (m_open.contains(window))
        return;
    m_open.append(window);
    if (m_open.size() == 1 && m_hold)
        m_hold();
}

void WindowsOverBoard::closed(QWidget* window)
{
    m_open.removeAll(window);
    // A window deleted while listed leaves a null QPointer; were it kept, the list would never be
    // empty again and the board would stay held.
    m_open.removeAll(nullptr);
    if (m_open.isEmpty() && m_release)
        m_release();
}
