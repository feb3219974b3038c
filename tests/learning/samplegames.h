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

// A small record for the teacher's figures: Anna and Ben (profiles) and a computer, two
// gamesets, four games from T on; the comments in it name each turn's chances and misses.
inline constexpr std::int64_t T = 1'800'000'000'000;
inline constexpr std::int64_t Day = 86'400'000;
extern const std::vector<learning::PairSides> Capitals;
extern const std::vector<learning::PairSides> Animals;
std::vector<learning::RecordedGame> handMadeRecord();

} // namespace support
