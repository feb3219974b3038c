// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/recordedgame.h"

#include <QSqlDatabase>

namespace support
{

// A finished game of three pairs: a profile and a computer at the table, five turns.
learning::RecordedGame sampleGame(std::int64_t id = 1001);
// The number of rows of `table` for a game, or every row when id is 0.
int rowsOf(QSqlDatabase& db, const QString& table, std::int64_t id = 0);

} // namespace support
