// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programend.h"

namespace platform
{

// Ends the process at once: no screen events, no destructors; output is flushed first.
class QtProgramEnd : public ProgramEnd
{
public:
    [[noreturn]] void endNow(int exitCode = 1) override;
};

} // namespace platform
