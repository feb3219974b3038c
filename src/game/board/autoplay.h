// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board/matchevent.h"

#include <QList>
#include <functional>

class CardChooser;
class Match;

// Plays a dealt match to its end without a window: each seat's chooser turns its cards, and
// every fact goes to every chooser. `revealing` hears of each card before it is turned (the
// seat, the place). False when a chooser chose a card that does not turn.
bool autoPlay(Match& match, const QList<CardChooser*>& choosers,
              const std::function<void(int seat, int place)>& revealing = {});
