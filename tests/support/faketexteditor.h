// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/processes.h"

#include <QStringList>
#include <utility>

namespace support
{

// Records every file it is asked to open. setFailing(true) makes the editor fail to start at
// once; failLastOpened() makes the last one started fail later, as the desktop's opener does
// when no application takes the file.
class FakeTextEditor : public platform::TextEditor
{
public:
    void openFile(const QString& path, std::function<void(platform::EditorFailure)> failed) override
    {
        m_opened.append(path);
        if (m_failing)
            failed(platform::EditorFailure::NoEditor);
        else
            m_lastFailed = std::move(failed);
    }
    void setFailing(bool failing) { m_failing = failing; }
    void failLastOpened(platform::EditorFailure failure = platform::EditorFailure::NoEditor)
    {
        if (auto failed = std::exchange(m_lastFailed, {}))
            failed(failure);
    }
    const QStringList& opened() const { return m_opened; }

private:
    QStringList m_opened;
    std::function<void(platform::EditorFailure)> m_lastFailed;
    bool m_failing = false;
};

} // namespace support
