// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/matchrecord.h"
#include "game/session/sessionobserver.h"

#include <functional>

// Keeps the record of one game from the session's events as they come.
class MatchRecorder : public SessionObserver
{
public:
    using WallClock = std::function<QDateTime()>;

    explicit MatchRecorder(WallClock now = &QDateTime::currentDateTimeUtc);

    void observe(const SessionEvent& event) override;
    // The game ends as `end` says: the record is complete from now on.
    void finish(MatchRecord::End end);

    const MatchRecord& record() const { return m_record; }

private:
    void started(const sessionevent::GameStarted& event);
    void turnStarted(const sessionevent::TurnStarted& event);
    void revealed(const sessionevent::CardRevealed& event);
    void resolved(int first, int second, bool matched);
    void reshuffled(const sessionevent::Reshuffled& event);
    MatchRecord::Card* cardAt(int place);

    WallClock m_now;
    MatchRecord m_record;
    qint64 m_startMs = 0;
    qint64 m_turnStartMs = 0;
    QList<int> m_cardAt; // index into the record's cards of the card at each place; -1: none
    MatchRecord::Turn m_turn;
};
