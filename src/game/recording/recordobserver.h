// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/matchrecord.h"
#include "game/session/sessionobserver.h"
#include "learning/recordedgame.h"

#include <QStringList>
#include <functional>

// Hands each game that ends, finished or left, to the record of games.
class RecordObserver : public SessionObserver
{
public:
    using Keep = std::function<void(const learning::RecordedGame&)>;

    // `defaultNames`: the names a person's seat has when nobody typed one, in every language
    // (defaultPlayerNames()); such a seat is a guest, not a profile.
    RecordObserver(Keep keep, QStringList defaultNames);

    void observe(const SessionEvent& event) override;

private:
    Keep m_keep;
    QStringList m_defaultNames;
};

// The record's rows of a game.
learning::RecordedGame recordedGame(const MatchRecord& match, const QStringList& defaultNames);
// "Player 1" to "Player 4" in English and in each language the game speaks.
QStringList defaultPlayerNames();
