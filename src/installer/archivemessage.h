// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/gamesetarchive.h"

#include <QString>

namespace installer
{

// The message that tells why the gameset file `path` was refused.
QString archiveMessage(const records::ArchiveProblem& problem, const QString& path);

// Why the gameset `name` with the title `title` cannot be installed: a name the program folder
// cannot keep as a gameset folder, or a title the category index cannot keep. Empty when both
// can be kept.
QString nameRefusal(const QString& name, const QString& title);

} // namespace installer
