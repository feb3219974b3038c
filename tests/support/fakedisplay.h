// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/display.h"

namespace support
{

// A display with no screen behind it: the width is set in pixels and read back in twips, the unit
// callers expect.
class FakeDisplay : public platform::Display
{
public:
    int screenWidthTwips() const override { return m_widthPixels * platform::TwipsPerPixel; }
    void setWidthPixels(int pixels) { m_widthPixels = pixels; }
    // A 60 Hz screen unless told otherwise.
    int frameIntervalMs() const override { return m_frameIntervalMs; }
    void setFrameIntervalMs(int ms) { m_frameIntervalMs = ms; }

private:
    int m_widthPixels = 1600;
    // 1000 / 60 is 16.7, rounded up.
    int m_frameIntervalMs = 17;
};

} // namespace support
