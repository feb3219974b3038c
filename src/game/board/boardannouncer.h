// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/sessionobserver.h"

#include <QString>
#include <array>

class BoardDirector;
class ImageControl;
class QWidget;

// What screen readers hear of the board: each card's name as it changes, and the turn's news
// (a pair found, a miss with the player whose turn follows, whose turn it is, each card a
// computer seat turns) spoken at once through a status widget that draws nothing.
class BoardAnnouncer : public SessionObserver
{
public:
    BoardAnnouncer(QWidget* board, const BoardDirector& director);

    // The widget whose name is spoken, for the board's reading order.
    QWidget* status() const { return m_status; }

    // Renames the cards whose state has changed since they were last named.
    void nameCards(const std::array<ImageControl*, 43>& cards);
    void pairTakenOff();
    // The cards of a miss turn back: it is said with the next turn's player.
    void pairTurnedBack() { m_missToAnnounce = true; }
    void turnShown(const QString& text);
    void cardsOpened();
    // A card that a computer seat turns is spoken: no focus is on it, so its name is not heard.
    void observe(const SessionEvent& event) override;

private:
    void announce(const QString& text);
    void announceMiss();

    const BoardDirector& m_director;
    QWidget* m_status;
    bool m_missToAnnounce = false;
    std::array<QString, 43> m_cardNames; // as screen readers last heard them
};
