// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/sessionevent.h"

// Anything that watches a game session: the board's window, the screen-reader announcer, the
// record of games. It hears every event in order, as it happens.
class SessionObserver
{
public:
    virtual ~SessionObserver() = default;
    virtual void observe(const SessionEvent& event) = 0;
};
