// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scriptedmessageboxes.h"

#include <gtest/gtest.h>

namespace support
{
namespace
{

using platform::MessageButton;
using platform::MessageButtons;

// Whether a box with these buttons can be closed with this answer.
bool offers(MessageButtons buttons, MessageButton button)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return button == MessageButton::Ok;
    case MessageButtons::YesNo:
        return button == MessageButton::Yes || button == MessageButton::No;
    case MessageButtons::YesNoCancel:
        return button != MessageButton::Ok;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

std::string describe(const platform::MessageRequest& request)
{
    return "title \"" + request.title.toStdString() + "\", text \"" + request.text.toStdString() +
           "\"";
}

} // namespace

const char* buttonName(MessageButton button)
{
    switch (button) {
    case MessageButton::Ok:
        return "Ok";
    case MessageButton::Yes:
        return "Yes";
    case MessageButton::No:
        return "No";
    case MessageButton::Cancel:
        return "Cancel";
    }
    return "?";
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    // Catches a box that the test expected but the code never showed.
    if (!m_script.empty())
        ADD_FAILURE() << m_script.size()
                      << " scripted message box answer(s) never used; the next is "
                      << buttonName(m_script.front());
}

MessageButton ScriptedMessageBoxes::show(const platform::MessageRequest& request)
{
    // Recorded before the hook runs, so the hook already finds this box in last() and texts().
    m_shown.append(request);
    // The script is read only after the hook, so a hook may still call expect() for this very box.
    if (onShow)
        onShow(request);
    if (m_script.empty()) {
        ADD_FAILURE() << "Unexpected message box: " << describe(request);
        // ADD_FAILURE does not leave the function, so the code under test still needs an answer to
        // go on with.
        return platform::escapeAnswer(request.buttons);
    }
    const MessageButton answer = m_script.front();
    // Taken off before the check: a Yes scripted for an OK box is used up, and the next box gets
    // the answer after it.
    m_script.pop_front();
    if (!offers(request.buttons, answer)) {
        ADD_FAILURE() << "Scripted answer " << buttonName(answer)
                      << " is not a button of the message box: " << describe(request);
        return platform::escapeAnswer(request.buttons);
    }
    return answer;
}

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList result;
    for (const auto& request : m_shown)
        result.append(request.text);
    return result;
}

} // namespace support
