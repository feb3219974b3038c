// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messageboxes.h"

#include <QList>
#include <deque>
#include <functional>

namespace support
{

// Records every box and answers from a script. A box that nothing scripted fails the test at
// once and gets the safe answer (OK, No, or Cancel); so does a scripted answer that the box
// does not offer. Answers left unused when the double is destroyed fail the test as well.
class ScriptedMessageBoxes : public platform::MessageBoxes
{
public:
    ~ScriptedMessageBoxes() override;

    platform::MessageButton show(const platform::MessageRequest& request) override;

    // The answer to the next box that comes.
    void expect(platform::MessageButton answer) { m_script.push_back(answer); }
    int pendingAnswers() const { return int(m_script.size()); }

    const QList<platform::MessageRequest>& shown() const { return m_shown; }
    QStringList texts() const;
    const platform::MessageRequest& last() const { return m_shown.last(); }
    void clear() { m_shown.clear(); }
    // Runs as each box comes up, to look at what the screen shows behind it.
    std::function<void(const platform::MessageRequest&)> onShow;

private:
    std::deque<platform::MessageButton> m_script;
    QList<platform::MessageRequest> m_shown;
};

const char* buttonName(platform::MessageButton button);

} // namespace support
