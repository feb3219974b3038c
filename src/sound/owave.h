// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/soundservice.h"

#include <QString>

namespace sound
{

// The wave player every screen carries as OmegaWave1; not drawn at run time.
class OWave
{
public:
    explicit OWave(SoundService& service) : m_service(service) {}

    bool PlayWave();
    bool StopWave();

    QString WaveFile;
    bool Synch = false;
    bool ForcePlay = true;
    bool LoopWave = false;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    SoundService& m_service;
    bool m_enabled = true;
    unsigned m_flags = 0;
    bool m_lastPlayResult = false;
    bool m_lastStopResult = false;
};

} // namespace sound
