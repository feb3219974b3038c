// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/language.h"
#include "platform/text.h"
#include "support/scriptedmessageboxes.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <ostream>

class QWidget;

namespace platform
{
// A language in a test's name and output: its code.
void PrintTo(const Language& language, std::ostream* out);
} // namespace platform

namespace support
{

// A language's translations ("en": none) installed in the application as the programs install
// them, for as long as this lives; removed again after, with the default locale as it was, so
// that the next test reads English.
class SpokenLanguage
{
public:
    explicit SpokenLanguage(const QString& code);
    ~SpokenLanguage();
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

private:
    QLocale m_localeBefore;
    QObjectList m_childrenBefore;
};

// The captions that `window`'s visible controls do not show whole, one line each naming the
// control and its text: a FitLabel that had to cut; a label's, button's, check box's or text
// box's text larger than the room its style leaves for it; a drop-down list's entry wider than
// its field; a menu title outside the menu bar. Empty when every caption is shown whole.
QStringList captionsNotShownWhole(const QWidget& window);

// A message box as the source texts give it.
struct SourceBox {
    platform::Text text;
    platform::Text title;
};

// Each box shown, "title | text".
QStringList boxesShown(const ScriptedMessageBoxes& messages);
// Each box in the language installed, "title | text".
QStringList boxesTranslated(const QList<SourceBox>& boxes);

} // namespace support
