// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/gamesetup.h"

#include <QString>

struct Card;

// What screen readers hear of the board (Qt's accessibility interfaces, exported through
// AT-SPI): each card is a button named for what a player sees of it, and the board area lists
// only what is on the board.
namespace boardaccessible
{

// What a face shows, as a name: "Paris", "picture, dog" (for dog.jpg), "sound, bark" (for
// bark.wav); empty for a face of an unknown type, which shows the card's back.
QString faceName(const GameSetup::Item& face);

// Makes Qt use the board's interfaces; once per process, before the first board is made.
void install();

// "Card 7, face down", or the face: "Card 7: Paris", "Card 7: picture, dog" (for dog.jpg, never
// the name of its partner), "Card 7: sound, bark" (for bark.wav).
// A face-up card of an unknown type shows its back, and is named so.
QString cardName(int place, const Card& card, bool faceUp);

} // namespace boardaccessible
