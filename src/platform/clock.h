// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace platform
{

// Milliseconds on a monotonic clock, and short waits that handle no events.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual std::int64_t ticks() const = 0;
    // Returns once ms milliseconds have passed; handles no events and sleeps in steps.
    virtual void busyWait(int ms) = 0;
};

} // namespace platform
