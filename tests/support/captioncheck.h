// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/language.h"
#include "platform/text.h"
#include "support/scriptedmessageboxes.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>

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

// Below this, on a screen of 96 dpi, a caption is too small to read.
inline constexpr double SmallestReadablePoints = 10.0;

// The captions that `window`'s visible controls do not show whole or not readably, one line
// each naming the control and its text: a caption drawn smaller than the screen asked and
// smaller than SmallestReadablePoints; a FitLabel that had to cut; a label's, button's, check box's or text
// box's text larger than the room its style leaves for it; a drop-down list's entry wider than
// its field; a menu title outside the menu bar. Empty when every caption is shown whole.
QStringList captionsNotShownWhole(const QWidget& window);

// A message box as the source texts give it.
struct SourceBox {
    platform::Text text;
    platform::Text title;
};

// Fails the running test, naming `language` and `screen`, where `window` does not show every
// caption whole, where the boxes shown are not `boxes` in the language installed, or where a
// box's text is still the English one in a language other than English.
void expectShownWholeInLanguage(const QWidget& window, const ScriptedMessageBoxes& messages,
                                const QList<SourceBox>& boxes, const char* language,
                                const char* screen);

// The name of a test of one screen (with a `name`) in one language: "de_Launcher".
template <typename Screen>
std::string
languageAndScreen(const testing::TestParamInfo<std::tuple<platform::Language, Screen>>& info)
{
    return std::string(std::get<0>(info.param).code) + '_' + std::get<1>(info.param).name;
}

} // namespace support
