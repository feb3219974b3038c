// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/processes.h"

#include <QList>

namespace support
{

struct StartedProgram {
    QString program;
    QStringList arguments;
};

// Records every start; starts nothing. setFailing(true) makes every start fail.
class RecordedProcesses : public platform::Processes
{
public:
    bool startDetached(const QString& program, const QStringList& arguments = {}) override
    {
        m_started.append({program, arguments});
        return !m_failing;
    }
    void setFailing(bool failing) { m_failing = failing; }
    const QList<StartedProgram>& started() const { return m_started; }

private:
    QList<StartedProgram> m_started;
    bool m_failing = false;
};

} // namespace support
