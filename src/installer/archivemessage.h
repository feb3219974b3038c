// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/gamesetarchive.h"

#include <QString>

namespace installer
{

// The message that tells why the gameset file `path` was refused.
QString archiveMessage(const records::ArchiveProblem& problem, const QString& path);

} // namespace installer
