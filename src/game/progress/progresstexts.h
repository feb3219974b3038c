// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/text.h"

// The Progress window's texts.
namespace game::progress::texts
{

using platform::Text;

// Holds the wording of the boxes, the column headings, the names for screen readers and the
// messages that stand in for the figures when a query fails. The strings are kept untranslated
// under the context Twindle and must be looked up there when shown.
inline constexpr Text WindowTitle{QT_TRANSLATE_NOOP("Twindle", "Progress")};
inline constexpr Text PlayerView{QT_TRANSLATE_NOOP("Twindle", "A player's games")};
inline constexpr Text GamesetView{QT_TRANSLATE_NOOP("Twindle", "A gameset's hardest pairs")};
// This name and the next two are not drawn in the window: they are set as accessible names,
// because the boxes have no visible label.
inline constexpr Text ViewName{QT_TRANSLATE_NOOP("Twindle", "View")};
inline constexpr Text SubjectName{QT_TRANSLATE_NOOP("Twindle", "Player or gameset")};
inline constexpr Text RangeName{QT_TRANSLATE_NOOP("Twindle", "Games played")};
inline constexpr Text ThisWeek{QT_TRANSLATE_NOOP("Twindle", "This week")};
inline constexpr Text ThisMonth{QT_TRANSLATE_NOOP("Twindle", "This month")};
inline constexpr Text AllGames{QT_TRANSLATE_NOOP("Twindle", "All games")};
inline constexpr Text Refresh{QT_TRANSLATE_NOOP("Twindle", "&Refresh")};
inline constexpr Text TableName{QT_TRANSLATE_NOOP("Twindle", "The figures as a table")};

inline constexpr Text DateColumn{QT_TRANSLATE_NOOP("Twindle", "Date")};
inline constexpr Text GamesetColumn{QT_TRANSLATE_NOOP("Twindle", "Gameset")};
inline constexpr Text TurnsColumn{QT_TRANSLATE_NOOP("Twindle", "Turns")};
inline constexpr Text FoundColumn{QT_TRANSLATE_NOOP("Twindle", "Pairs found")};
// Also the title of the player chart and the name of its bars, so new wording changes table and
// chart together.
inline constexpr Text PerTurnColumn{QT_TRANSLATE_NOOP("Twindle", "Pairs per turn")};
inline constexpr Text PairColumn{QT_TRANSLATE_NOOP("Twindle", "Pair")};
inline constexpr Text ChancesColumn{QT_TRANSLATE_NOOP("Twindle", "Chances")};
inline constexpr Text MissesColumn{QT_TRANSLATE_NOOP("Twindle", "Misses")};

// Shown for QueryError::NotAllowed; other errors show CannotRead.
inline constexpr Text NotAllowed{QT_TRANSLATE_NOOP(
    "Twindle",
    "This role may not read the record of games.  Open Progress with the teacher's role.")};
inline constexpr Text CannotRead{
    QT_TRANSLATE_NOOP("Twindle", "The record of games cannot be read now.")};

} // namespace game::progress::texts
