// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/matchrecord.h"
#include "game/session/sessionobserver.h"
#include "learning/recordedgame.h"

#include <QStringList>
#include <functional>
#include <optional>

// The record's rows of a game.
learning::RecordedGame recordedGame(const MatchRecord& match, const QStringList& defaultNames);
// "Player 1" to "Player 4" in English and in each language the game speaks.
QStringList defaultPlayerNames();

// Hands each game that ends, finished or left, to the record of games.
class RecordObserver : public SessionObserver
{
public:
    using Keep = std::function<void(const learning::RecordedGame&)>;

    using Names = std::function<QStringList()>;

    // `defaultNames`: the names a person's seat has when nobody typed one, in every language;
    // such a seat is a guest, not a profile. Asked once, at the first game's end.
    explicit RecordObserver(Keep keep, Names defaultNames = &defaultPlayerNames);

    void observe(const SessionEvent& event) override;

private:
    Keep m_keep;
    Names m_names;
    std::optional<QStringList> m_defaultNames;
};

