#pragma once

#include "platform/processes.h"

namespace support
{

// Records every file it is asked to open; setFailing(true) makes the editor fail to start.
class FakeTextEditor : public platform::TextEditor
{
public:
    bool openFile(const QString& path) override
    {
        m_opened.append(path);
        return !m_failing;
    }
    void setFailing(bool failing) { m_failing = failing; }
    const QStringList& opened() const { return m_opened; }

private:
    QStringList m_opened;
    bool m_failing = false;
};

} // namespace support
