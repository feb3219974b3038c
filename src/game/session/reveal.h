// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A player's move: the seat turns the card at the place.
struct Reveal {
    int seat = 0;
    int place = 0;
    bool operator==(const Reveal&) const = default;
};
