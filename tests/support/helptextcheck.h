// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace support
{

// Fails the running test for every caption of `window` that the help text of `language` does
// not name: each menu's title and entries (a seat's menu too) and, with `controls`, every
// button, label and drop-down entry. Only the program's own texts count, as the language's
// translation gives them; a category, a voice or a language's own name is data.
void expectNamedInHelpText(const QWidget& window, const QString& language, bool controls);

} // namespace support
