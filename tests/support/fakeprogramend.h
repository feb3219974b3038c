// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programend.h"

namespace support
{

// Records the end instead of ending the test program; the caller returns as it must anyway.
class FakeProgramEnd : public platform::ProgramEnd
{
public:
    void endNow(int exitCode = 1) override
    {
        ++m_endCount;
        m_exitCode = exitCode;
    }
    bool ended() const { return m_endCount > 0; }
    int endCount() const { return m_endCount; }
    int exitCode() const { return m_exitCode; }

private:
    int m_endCount = 0;
    int m_exitCode = 0;
};

} // namespace support
