// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform
{

enum class MessageIcon { None, Error, Information };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageButton { Ok, Yes, No, Cancel };

struct MessageRequest {
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageButton defaultButton = MessageButton::Ok;
    QString title; // empty: the program's title
};

// What a box answers when it is closed without a button: Escape, the close box, or its window
// going away.
inline MessageButton escapeAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageButton::Ok;
    case MessageButtons::YesNo:
        return MessageButton::No;
    case MessageButtons::YesNoCancel:
        return MessageButton::Cancel;
    }
    return MessageButton::Ok;
}

// Modal message boxes. Questions default to No.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual MessageButton show(const MessageRequest& request) = 0;

    void error(const QString& text, const QString& title)
    {
        show({text, MessageIcon::Error, MessageButtons::Ok, MessageButton::Ok, title});
    }
    void information(const QString& text, const QString& title)
    {
        show({text, MessageIcon::Information, MessageButtons::Ok, MessageButton::Ok, title});
    }
    bool askYesNo(const QString& text, const QString& title = {})
    {
        return show({text, MessageIcon::None, MessageButtons::YesNo, MessageButton::No, title}) ==
               MessageButton::Yes;
    }
};

} // namespace platform
