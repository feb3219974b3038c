// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// The seven fixed orders in which the opening deal lays the cards of each game size.
namespace dealorders
{

constexpr int OrderCount = 7;

// Card indices (1 to 2 x pairCount) of order `order` (1 to 7) for 10, 15 or 21 pairs.
QList<int> order(int pairCount, int order);
// The pause after each card: 60, 45 or 30 ms.
int pauseMs(int pairCount);

} // namespace dealorders
