// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qtfilesystem.h"
#include "sound/silentsoundservice.h"

#include <QList>

namespace support
{

struct PlayRequest {
    QString path; // empty: a stop request
    unsigned flags = 0;
    bool result = false;
    qint64 atMs = 0; // the clock's time of the request
};

// The process's sound service for tests: records every request and plays on the silent clock
// backend, so a sound "plays" for its real length on the test's clock. setFailing(true) makes
// every request fail and play nothing, as with a broken audio system.
class RecordingSound : public sound::SoundService
{
public:
    explicit RecordingSound(platform::Clock& clock) : m_clock(clock), m_silent(clock, m_files) {}

    bool play(const QString& path, unsigned flags) override;
    bool isPlaying() const override { return !m_failing && m_silent.isPlaying(); }
    bool isPlayable(const QString& path) override { return !m_failing && m_silent.isPlayable(path); }

    void setFailing(bool failing);
    const QList<PlayRequest>& requests() const { return m_requests; }
    // File names (no folder) of the requests that started a sound, in order.
    QStringList played() const;
    // File names of every non-empty request, played or refused.
    QStringList requested() const;
    void clear() { m_requests.clear(); }

private:
    platform::Clock& m_clock;
    platform::QtFileSystem m_files;
    sound::SilentSoundService m_silent;
    QList<PlayRequest> m_requests;
    bool m_failing = false;
};

} // namespace support
