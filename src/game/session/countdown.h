// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The time left in a timed game, in whole seconds. It reads and shows as one digit of minutes,
// a colon and two digits of seconds ("0:59").
class Countdown
{
public:
    // What one second of the countdown brought.
    enum class Tick { Running, Warning, TimeUp };

    Countdown() = default;
    // From a time limit such as "1:00".
    explicit Countdown(const QString& limit);
    explicit Countdown(int seconds) : m_seconds(seconds) {}

    // One second passes: the warning as 0:10 is reached, the time up as 0:00 is.
    Tick tick();

    int secondsLeft() const { return m_seconds; }
    QString text() const;

private:
    static constexpr int WarningSeconds = 10;

    int m_seconds = 0;
};
