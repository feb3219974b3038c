// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testgamecontext.h"

#include "support/wavefiles.h"

namespace support
{

// The context comes last in the class, so the members passed here are already constructed.
TestGameContext::TestGameContext() : m_context{services(), sound, state, screens} {}

void TestGameContext::writeSystemSounds(int durationMs)
{
    // Qualified, as the plain name would find this member.
    support::writeSystemSounds(programFolder(), durationMs);
}

} // namespace support
