#pragma once

#include "platform/display.h"

namespace platform
{

// The primary screen's width.
class QtDisplay : public Display
{
public:
    int screenWidthTwips() const override;
};

} // namespace platform
