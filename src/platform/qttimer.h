// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timer.h"

#include <QTimer>

namespace platform
{

// While a hold lives (a modal message box waits for its answer), no timer ticks: the UI thread
// counts as blocked. A timer that came due meanwhile ticks once when the last hold ends.
class TickHold
{
public:
    TickHold();
    ~TickHold();
    TickHold(const TickHold&) = delete;
    TickHold& operator=(const TickHold&) = delete;

    static bool isActive();
};

class QtTimer : public Timer
{
public:
    QtTimer();
    ~QtTimer() override;
    QtTimer(const QtTimer&) = delete;
    QtTimer& operator=(const QtTimer&) = delete;
    void setInterval(int ms) override;
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_enabled; }

    static void fireHeldTicks();

private:
    void restart();
    void tick();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
    bool m_heldTick = false;
};

} // namespace platform
