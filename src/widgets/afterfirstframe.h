// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace widgets
{

// Runs `work` once the first window has been painted (its first exposure handled), or at the
// latest `latestMs` after the call: start-up work that no screen needs before it is shown.
void afterFirstFrame(std::function<void()> work, int latestMs = 1000);

} // namespace widgets
