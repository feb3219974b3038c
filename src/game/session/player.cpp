// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/player.h"

// Keeps the latest turn's reveal for later choices; before the first turn, choices return false.
void PersonPlayer::turnStarted(const MatchView&, const Reveal& reveal)
{
    m_reveal = reveal;
}

bool PersonPlayer::cardChosen(int place)
{
    return m_reveal && m_reveal(place);
}
