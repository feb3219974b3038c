/*
 * Takes one second off a label such as "1:30" and tells whether time is up or the warning is due.
 */
#include "game/board/countdown.h"

CountdownTick countdownTick(const QString& label)
{
    int minutes = label.left(1).toInt();
    int seconds = label.right(2).toInt() - 1;
    if (seconds == 0 && minutes == 0)
        return {QStringLiteral("0:00"), true, false};
    // "2:00" gives -1 seconds, so a minute is borrowed: "1:59".
    if (seconds < 0) {
        seconds = 59;
        minutes -= 1;
    }
    CountdownTick tick;
    // True for "0:11" turning to "0:10", but not for "1:11".
    tick.warn = seconds == 10 && minutes == 0;
    tick.text = QString::number(minutes) + QLatin1String(seconds >= 10 ? ":" : ":0") +
                QString::number(seconds);
    return tick;
}
