// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/countdown.h"

#include "records/preferences.h"

// Counts a time limit down by whole seconds; from 12 seconds, the second tick gives the warning.
Countdown::Countdown(const QString& limit) : m_seconds(records::timeLimitSeconds(limit)) {}

Countdown::Tick Countdown::tick()
{
    if (--m_seconds <= 0) {
        // Held at zero, so further ticks report TimeUp again.
        m_seconds = 0;
        return Tick::TimeUp;
    }
    return m_seconds == WarningSeconds ? Tick::Warning : Tick::Running;
}

QString Countdown::text() const
{
    return records::timeLimitText(m_seconds);
}
