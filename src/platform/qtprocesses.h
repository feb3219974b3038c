// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/processes.h"

namespace platform
{

// Starts a program that then runs on its own; the result tells only whether it started.
class QtProcesses : public Processes
{
public:
    bool startDetached(const QString& program, const QStringList& arguments = {}) override;
};

} // namespace platform
