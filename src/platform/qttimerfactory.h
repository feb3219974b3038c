// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timer.h"

namespace platform
{

// Timers on QTimer with Qt::PreciseTimer, ticking on the thread that made them.
class QtTimerFactory : public TimerFactory
{
public:
    std::unique_ptr<Timer> createTimer() override;
};

} // namespace platform
