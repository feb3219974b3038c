#pragma once

#include "platform/timer.h"

#include <QTimer>

namespace platform
{

class QtTimer : public Timer
{
public:
    QtTimer();
    void setInterval(int ms) override;
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_enabled; }

private:
    void restart();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
};

} // namespace platform
