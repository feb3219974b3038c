// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform
{

// Ends the program at once after a fatal error, without further screen events.
class ProgramEnd
{
public:
    virtual ~ProgramEnd() = default;
    virtual void endNow(int exitCode = 1) = 0;
};

} // namespace platform
