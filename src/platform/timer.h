// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

namespace platform
{

// A repeating timer that ticks on the UI thread. Setting an interval restarts its count;
// enabling a disabled timer starts the count from that moment. An interval of 0 never ticks.
class Timer
{
public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;

    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

protected:
    // The handler runs from a copy, so it may destroy this timer or replace its handler.
    void fire()
    {
        if (auto handler = m_handler)
            handler();
    }

private:
    std::function<void()> m_handler;
};

class TimerFactory
{
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

} // namespace platform
