// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recordingsound.h"

#include <QFileInfo>

namespace support
{

bool RecordingSound::play(const QString& path, unsigned flags)
{
    const bool result = !m_failing && m_silent.play(path, flags);
    m_requests.append({path, flags, result, qint64(m_clock.ticks())});
    return result;
}

void RecordingSound::setFailing(bool failing)
{
    m_failing = failing;
    // Stops a sound already under way. It goes straight to the backend, so no request is recorded
    // for it.
    if (failing)
        m_silent.play(QString(), sound::Async);
}

QStringList RecordingSound::played() const
{
    QStringList names;
    for (const auto& request : m_requests) {
        if (request.result)
            names.append(QFileInfo(request.path).fileName());
    }
    return names;
}

QStringList RecordingSound::requested() const
{
    QStringList names;
    for (const auto& request : m_requests) {
        // A stop request has no file to name.
        if (!request.path.isEmpty())
            names.append(QFileInfo(request.path).fileName());
    }
    return names;
}

} // namespace support
