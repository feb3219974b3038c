// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform
{

namespace
{

// Where the build puts the translations (.qm) in the programs' resources.
const QString TranslationsFolder = QStringLiteral(":/i18n");
const QString TranslationsName = QStringLiteral("twindle");

// Only the language is compared, so "de_AT" counts as translated through "de". English gives false
// although it is listed, as does an unlisted language; both callers then fall back to English.
bool isTranslated(QLocale::Language language)
{
    for (const Language& known : Languages) {
        if (QLocale(QLatin1String(known.code)).language() == language)
            return language != QLocale::English;
    }
    return false;
}

} // namespace

QLocale spokenLocale(const QString& chosen, const QLocale& desktop)
{
    if (!chosen.isEmpty()) {
        // A code that Qt does not know gives the C locale, which is not in the list, so it ends as
        // English. A territory is dropped: "de_AT" becomes plain German.
        const QLocale locale(chosen);
        return isTranslated(locale.language()) ? QLocale(locale.language())
                                               : QLocale(QLocale::English);
    }
    // The desktop's languages in its order of preference: the first the programs speak.
    for (const QString& name : desktop.uiLanguages()) {
        const QLocale locale(name);
        // English needs its own test because isTranslated() is false for it; without this, a
        // desktop asking for "en_US" and then "de" would get German.
        if (locale.language() == QLocale::English)
            return QLocale(QLocale::English);
        if (isTranslated(locale.language()))
            return QLocale(locale.language());
    }
    return QLocale(QLocale::English);
}

void installTranslations(QCoreApplication& application, const QLocale& locale)
{
    // QLocale() is then the screens' language, English included, whatever the desktop's.
    QLocale::setDefault(QLocale(QLocale::English));
    const QLocale spoken = isTranslated(locale.language()) ? locale : QLocale(QLocale::English);
    auto* ours = new QTranslator(&application);
    if (!ours->load(spoken, TranslationsName, QStringLiteral("_"), TranslationsFolder)) {
        delete ours;
        return;
    }
    QCoreApplication::installTranslator(ours);
    if (spoken.language() == QLocale::English)
        return;
    // Set only once the translation is loaded, so a failed load leaves QLocale() English, in step
    // with the source texts shown.
    QLocale::setDefault(spoken);
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace platform
