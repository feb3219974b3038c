// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtmessageboxes.h"

#include "platform/platformlog.h"
#include "platform/qttimer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace platform
{
namespace
{

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qtButton(MessageButton button)
{
    switch (button) {
    case MessageButton::Ok:
        return QMessageBox::Ok;
    case MessageButton::Yes:
        return QMessageBox::Yes;
    case MessageButton::No:
        return QMessageBox::No;
    case MessageButton::Cancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

MessageButton answerOf(int result, MessageButtons buttons)
{
    switch (result) {
    case QMessageBox::Ok:
        return MessageButton::Ok;
    case QMessageBox::Yes:
        return MessageButton::Yes;
    case QMessageBox::No:
        return MessageButton::No;
    case QMessageBox::Cancel:
        return MessageButton::Cancel;
    }
    return escapeAnswer(buttons);
}

} // namespace

QtMessageBoxes::QtMessageBoxes(QString defaultTitle) : m_defaultTitle(std::move(defaultTitle)) {}

MessageButton QtMessageBoxes::show(const MessageRequest& request)
{
    // What the player was told, kept: a failure in the field leaves a trace.
    if (request.icon != MessageIcon::None)
        qCInfo(lcPlatform).noquote() << "message shown:" << request.text;
    // On the heap and watched: the window behind it may close while it waits (a timer of that
    // window ends the game), and takes the box with it.
    QPointer<QMessageBox> box = new QMessageBox(
        qtIcon(request.icon), request.title.isEmpty() ? m_defaultTitle : request.title,
        request.text, qtButtons(request.buttons), QApplication::activeWindow());
    // Texts are shown as they are: no markup, blanks kept.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(qtButton(request.defaultButton));
    box->setEscapeButton(qtButton(escapeAnswer(request.buttons)));
    const int result = [&] {
        const TickHold hold;
        return box->exec();
    }();
    if (!box)
        return escapeAnswer(request.buttons);
    delete box;
    return answerOf(result, request.buttons);
}

} // namespace platform
