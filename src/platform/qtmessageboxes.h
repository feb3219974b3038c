// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messageboxes.h"

namespace platform
{

// Modal QMessageBox over the active window. A request without a title gets the program's title.
class QtMessageBoxes : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QString defaultTitle = QStringLiteral("Twindle Zodovovavor Version"));
    MessageButton show(const MessageRequest& request) override;

private:
    QString m_defaultTitle;
};

} // namespace platform
