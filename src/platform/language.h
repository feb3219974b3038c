// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace platform
{

// A language the programs speak besides English, by its code and its own name.
struct Language {
    const char* code;
    const char* name; // as its speakers write it: not translated
};
// English first: the source texts need no translation file beyond their plural forms.
// A new language is one more line here and its translations/twindle_<code>.ts.
inline constexpr Language Languages[] = {
    {"en", "English"}, {"de", "Deutsch"}, {"es", "Español"}, {"fr", "Français"}};

// The locale the programs speak: `chosen` ("de", "fr", ...) when set, else the desktop's (Qt
// reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order). English where the programs have
// no translation for it.
QLocale spokenLocale(const QString& chosen, const QLocale& desktop = QLocale::system());

// The programs' translation for `locale` and Qt's own beside it (for the buttons of message
// boxes and file dialogs), installed in `application`. English, and a language without a
// translation, installs only the English plural forms. QLocale() is the language the screens
// speak from then on.
void installTranslations(QCoreApplication& application, const QLocale& locale);

} // namespace platform
