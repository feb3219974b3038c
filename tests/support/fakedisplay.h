#pragma once

#include "platform/display.h"

namespace support
{

class FakeDisplay : public platform::Display
{
public:
    int screenWidthTwips() const override { return m_widthPixels * platform::TwipsPerPixel; }
    void setWidthPixels(int pixels) { m_widthPixels = pixels; }

private:
    int m_widthPixels = 1600;
};

} // namespace support
