// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/display.h"

namespace platform
{

// The primary screen's width and refresh rate.
class QtDisplay : public Display
{
public:
    int screenWidthTwips() const override;
    int frameIntervalMs() const override;
};

} // namespace platform
