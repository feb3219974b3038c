// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/owave.h"

namespace sound
{

bool OWave::PlayWave()
{
    if (WaveFile.isEmpty()) {
        m_lastPlayResult = false;
        return false;
    }
    m_flags = NoDefault;
    if (!Synch)
        m_flags |= Async;
    if (!ForcePlay)
        m_flags |= NoStop;
    if (LoopWave)
        m_flags |= Loop;
    m_lastPlayResult = m_service.play(WaveFile, m_flags);
    return m_lastPlayResult;
}

// An empty request ends any sound of the process; its failure is the normal outcome.
bool OWave::StopWave()
{
    m_lastStopResult = !m_service.play(QString(), Async | NoDefault);
    return m_lastStopResult;
}

} // namespace sound
