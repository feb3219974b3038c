// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/boardannouncer.h"

#include "game/board/boardaccessible.h"
#include "game/board/imagecontrol.h"
#include "game/gametexts.h"
#include "game/session/boarddirector.h"
#include "widgets/accessibility.h"

#include <QAccessible>
#include <QWidget>

// The status widget is a child of the board, which deletes it. The director is held by reference
// and must outlive the announcer.
BoardAnnouncer::BoardAnnouncer(QWidget* board, const BoardDirector& director)
    : m_director(director), m_status(new QWidget(board))
{
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_status->setGeometry(0, 0, 1, 1);
    widgets::readAsStatus(m_status);
}

// Each name change is an event that screen readers receive: a card is renamed only when what
// it shows has changed.
void BoardAnnouncer::nameCards(const std::array<ImageControl*, 43>& cards)
{
    // Places count from 1, so slot 0 of both arrays stays unused, and slots above cardCount() are
    // not touched on the smaller boards.
    for (int i = 1; i <= m_director.cardCount(); ++i) {
        QString name =
            boardaccessible::cardName(i, m_director.deck().card(i), m_director.isFaceUp(i));
        if (name == m_cardNames[i])
            continue;
        cards[i]->setAccessibleName(name);
        m_cardNames[i] = std::move(name);
    }
}

void BoardAnnouncer::pairTakenOff()
{
    // The count picks the plural form of the sentence, so the seat's matches must already include
    // this pair for the words to agree.
    const Seat& seat = m_director.seat(m_director.shownSeat());
    announce(game::texts::TurnMatched.translated(seat.matches).arg(seat.name));
}

void BoardAnnouncer::turnShown(const QString& text)
{
    // A waiting miss takes the place of the turn's own text: its sentence names the next player
    // too, so one message is spoken, not two.
    if (m_missToAnnounce)
        announceMiss();
    else
        announce(text);
}

void BoardAnnouncer::cardsOpened()
{
    // Covers a miss after which no turn label was set. When turnShown() has told it already, the
    // flag is down and nothing is repeated.
    if (m_missToAnnounce)
        announceMiss();
}

void BoardAnnouncer::observe(const SessionEvent& event)
{
    const auto* revealed = std::get_if<sessionevent::CardRevealed>(&event);
    // The seat is looked up only once the event is known to be a revealed card; the test order
    // keeps a null pointer from being read.
    if (!revealed || m_director.seat(revealed->seat).kind != Seat::Kind::Computer)
        return;
    // An empty name means a face of unknown type, which stays unspoken.
    const QString face = boardaccessible::faceName(revealed->face);
    if (face.isEmpty())
        return;
    announce(QString(game::texts::ComputerTurns)
                 .arg(m_director.seat(revealed->seat).name, QString::number(revealed->place), face));
}

void BoardAnnouncer::announce(const QString& text)
{
    if (m_status->accessibleName() != text) {
        m_status->setAccessibleName(text);
        return;
    }
    // The same words again ("No match. Go, Ann." after each miss) are a new message all the same.
    QAccessibleEvent again(m_status, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&again);
}

void BoardAnnouncer::announceMiss()
{
    m_missToAnnounce = false;
    // The shown seat is read when the message goes out, not when the cards turned back, so it can
    // name the player whose turn has come.
    const QString text =
        m_director.match().isTimed() ? game::texts::TimedTurnMissed : game::texts::TurnMissed;
    announce(text.arg(m_director.seat(m_director.shownSeat()).name));
}
