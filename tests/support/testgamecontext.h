// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamecontext.h"
#include "support/recordingscreens.h"
#include "support/recordingsound.h"
#include "support/testservices.h"

namespace support
{

// A GameContext on TestServices: a fresh GameState, the recording sound on the manual clock
// and RecordingScreens. The system sounds are not written; call writeSystemSounds() for them.
class TestGameContext : public TestServices
{
public:
    TestGameContext();

    GameContext& context() { return m_context; }
    operator GameContext&() { return m_context; }
    // Every system sound, each `durationMs` long, into the program folder.
    void writeSystemSounds(int durationMs = 100);

    GameState state;
    RecordingSound sound{clock};
    RecordingScreens screens;

private:
    GameContext m_context;
};

} // namespace support
