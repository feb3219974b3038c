// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace platform
{

constexpr int TwipsPerPixel = 15;

class Display
{
public:
    virtual ~Display() = default;
    virtual int screenWidthTwips() const = 0;
    // How long the screen shows each frame, in whole milliseconds (17 at 60 Hz).
    virtual int frameIntervalMs() const = 0;
};

// Mounted volumes that are ready and not empty, "/" first; a drive's root is its mount point.
class Drives
{
public:
    virtual ~Drives() = default;
    virtual QStringList drives() const = 0;
};

} // namespace platform
