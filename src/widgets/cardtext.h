// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace widgets
{

// Texts as cards show them, shared by the board and the editor's sample card.

// More characters than a card shows even in its smallest type. Laying out one long word takes
// time that grows with the square of its length, so a longer text is cut before layout.
inline constexpr int MaxCardTextChars = 2000;

// The first MaxCardTextChars characters of `text`, never cut inside a character; the text
// itself when it is no longer.
QString cardText(const QString& text);

} // namespace widgets
