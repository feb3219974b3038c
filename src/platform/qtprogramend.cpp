// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtprogramend.h"

#include <cstdio>
#include <cstdlib>

namespace platform
{

// Ends the process with std::_Exit, which may drop buffered output, hence the flush first.
void QtProgramEnd::endNow(int exitCode)
{
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace platform
