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
    // Returns once ticks() has advanced by more than ms; handles no events and sleeps in steps.
    virtual void busyWait(int ms) = 0;
};

} // namespace platform
