#pragma once

#include <QString>

// One second of the countdown shown as one digit of minutes, a colon and two digits of
// seconds ("0:59").
struct CountdownTick {
    QString text;        // the label after this second
    bool timeUp = false; // the label turns to 0:00
    bool warn = false;   // the label turns to 0:10
};

CountdownTick countdownTick(const QString& label);
