// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"

#include <QElapsedTimer>

namespace platform
{

// Milliseconds since the clock was made, on the monotonic system clock.
class QtClock : public Clock
{
public:
    QtClock();
    std::int64_t ticks() const override;
    void busyWait(int ms) override;

private:
    QElapsedTimer m_elapsed;
};

} // namespace platform
