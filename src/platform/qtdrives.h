// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/display.h"

namespace platform
{

class QtDrives : public Drives
{
public:
    QStringList drives() const override;
};

} // namespace platform
