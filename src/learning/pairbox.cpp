// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/pairbox.h"

#include <algorithm>

namespace learning
{

namespace
{

// Box 1 waits for no game, box 2 for one, box 3 for two, box 4 for four, box 5 for eight.
int gamesToWait(int box)
{
    return box <= 1 ? 0 : 1 << (std::min(box, PairBox::TopBox) - 2);
}

} // namespace

void PairBox::record(bool success, int game)
{
    if (success) {
        box = std::min(std::max(box, 1) + 1, TopBox);
        ++streak;
    } else {
        box = 1;
        streak = 0;
    }
    dueAtGame = game + gamesToWait(box);
}

} // namespace learning
