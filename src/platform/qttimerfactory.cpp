// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qttimerfactory.h"

#include "platform/qttimer.h"

namespace platform
{

// Makes each timer disabled and with interval 0, so it ticks only once both are set.
std::unique_ptr<Timer> QtTimerFactory::createTimer()
{
    return std::make_unique<QtTimer>();
}

} // namespace platform
