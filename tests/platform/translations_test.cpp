// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files (translations/twindle_<language>.ts): complete, the same placeholders as
// the English source, an access key kept where the source has one and unique within each menu
// and screen.
#include "game/gametexts.h"
#include "installer/installertexts.h"
#include "platform/language.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace
{

// The translations, the help texts and the sources for lupdate are all read from the source tree
// under this folder, not from built files.
const QString SourceFolder = QStringLiteral(TWZ_SOURCE_DIR);
// Every language of the programs but English, as the Options menu lists them.
QStringList translatedLanguages()
{
    QStringList codes;
    for (const platform::Language& language : platform::Languages)
        codes.append(QLatin1String(language.code));
    // English is left out because its file holds only the texts with a count, which would fail the
    // checks for completeness; EnglishTranslationFile covers it.
    codes.removeAll(QStringLiteral("en"));
    return codes;
}

// One entry of a .ts file. The forms of a counted text are also joined into `translation`, so that
// the checks for placeholders, keys and emptiness can treat both kinds of text alike.
struct Message {
    QString source;
    QString translation;    // a text with a count: its forms joined by "|"
    QStringList forms;      // a text with a count: each plural form
    bool finished = false;
};

// The messages of a .ts file by their source text.
QMap<QString, Message> readTs(const QString& path)
{
    // The key is the source text alone, without its context, so one text has one translation
    // wherever it is used. A file that cannot be opened gives an empty map, and a test that looks
    // a text up in it then fails.
    QMap<QString, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    // Kept outside the loop because source and translation arrive as separate elements and are
    // gathered here until the translation ends.
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            // Cleared for each message, so that no forms or text of the one before carry over.
            message = {};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // lupdate marks an entry that still needs work, or is no longer used, with a `type`
            // attribute; a finished entry has none.
            message.finished = type.isEmpty();
            // Read token by token up to the closing tag, since readElementText() would report an
            // error at the <numerusform> children of a counted text. The reader for each form
            // consumes that form's own end tag, so the loop only has to watch for the outer one.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                // In a counted text this also picks up the white space before the first form; the
                // joined forms replace it below.
                if (xml.isCharacters() && message.forms.isEmpty())
                    message.translation += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.forms.append(xml.readElementText());
                // A file cut off inside a translation never reaches the closing tag, so this ends
                // the inner loop. The hasError() check at the end then reports the file.
                if (xml.atEnd())
                    break;
            }
            // Two forms such as "1 pair" and "%n pairs" become "1 pair|%n pairs". In a plain text,
            // white space alone counts as no translation and becomes an empty string.
            if (!message.forms.isEmpty())
                message.translation = message.forms.join(u'|');
            else
                message.translation = message.translation.trimmed().isEmpty() ? QString()
                                                                              : message.translation;
            // A text given twice would be translated by whichever lrelease keeps.
            EXPECT_FALSE(messages.contains(message.source))
                << qPrintable(path) << " translates twice: " << qPrintable(message.source);
            // Stored when the translation ends, which relies on <source> standing before
            // <translation> in each message, as it does in .ts files.
            messages.insert(message.source, message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(path) << ": " << qPrintable(xml.errorString());
    return messages;
}

QString tsPath(const QString& language)
{
    return SourceFolder + QStringLiteral("/translations/twindle_%1.ts").arg(language);
}

QStringList placeholders(const QString& text)
{
    // Matches %1, %2 and so on but not %n, so the count's own marker is not compared.
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found.append(match.captured(0));
    // Sorted and without repeats, so a translation may reorder or repeat values: "%2 of %1, %1"
    // gives the same list as "%1 of %2". This also lets the joined plural forms, which name a
    // value once per form, match their single source.
    found.sort();
    found.removeDuplicates();
    return found;
}

// The access key of a caption: the letter after a single "&", lower case; empty for none.
QString accessKey(const QString& caption)
{
    // Stops one short of the end, because an "&" in last place has no letter after it.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        // A doubled "&" shows as a plain ampersand, so both are skipped. In "Q&&A &Go" the pair at
        // 1 and 2 is passed over and the "&" at 5 gives "g".
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return caption.mid(i + 1, 1).toLower();
    }
    return {};
}

int accessKeyCount(const QString& caption)
{
    // Each "&&" holds two of the counted signs and marks no key, so two are taken off for it:
    // "Q&&A &Go" gives 3 - 2 = 1.
    return int(caption.count('&')) - 2 * int(caption.count(QLatin1String("&&")));
}

// The captions that share one window's keys: its menu bar's titles with its buttons, and each
// menu's entries.
const QList<QStringList> KeyGroups = {
    // Launcher: the menu bar and the screen's buttons, then each menu.
    {"&File", "&Options", "&Help", "&Edit Game", "&Time Game",
     "&Intermittent Shuffle:", "&Begin Game"},
    {"&Edit Game", "&Install Gameset File...", "&Print Cards...", "E&xit"},
    {"&Language", "&Read Text Cards Aloud", "&Voice"},
    {"As the &Desktop"},
    {"&How to Play", "&About"},
    {"&Person", "Computer - &Easy", "Computer - &Medium", "Computer - &Hard"},
    // Board.
    {"&File", "&Help"},
    {"&New Game...", "E&xit"},
    // Results screens.
    {"&File", "&Help"},
    {"&Play Again", "E&xit"},
    // About screen.
    {"&File", "&Edit Categories", "&Help"},
    {"Edit Categories in &INI File"},
    // Editor: the menu bar and the screen's buttons, then each menu.
    {"&File", "&Edit", "&Help", "&New Game", "&Load Game", "S&ave Game", "Load &Picture ->",
     "Load &Sound ->", "&Close ->", "E&xit Editor"},
    {"&New Game", "&Load Game", "&Save Game", "&Export Gameset...", "&Import List...",
     "Expo&rt List...", "&Print Cards...", "E&xit"},
    // Print Cards, from the launcher and the editor.
    {"Card &size:", "P&aper:", "&Cut lines",
     "&Backs for two-sided printing (turn over the long edge)", "Save as P&DF...", "&Print..."},
    // Editor: the import's preview.
    {"&Encoding:", "Se&parator:", "Item &1 from:", "Item &2 from:",
     "The first row &names the columns", "&Import"},
    {"Load &Picture", "Load &Sound", "Item &1 Language", "Item &2 Language"},
    {"&None"},
    // Installer.
    {"&File", "&Help"},
    {"&Open Gameset File...", "E&xit"},
};

// The source texts the programs hold today, as lupdate finds them in src/; `pluralOnly` keeps
// the texts with a count.
QSet<QString> currentSources(bool pluralOnly = false)
{
    // The folder goes away when the function returns, so the file is read into the map before
    // that.
    QTemporaryDir dir;
    // lupdate takes the target language from the file name. Only the source texts are used here,
    // so the choice of language does not affect the result.
    const QString ts = dir.filePath(QStringLiteral("twindle_de.ts"));
    QStringList arguments = {QStringLiteral("-silent"), QStringLiteral("-locations"),
                             QStringLiteral("none"), SourceFolder + QStringLiteral("/src"),
                             QStringLiteral("-ts"), ts};
    if (pluralOnly)
        arguments.prepend(QStringLiteral("-pluralonly"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(TWZ_LUPDATE), arguments);
    // False if lupdate did not start or ran longer than two minutes.
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().constData();
    // Going through readTs() also applies its check for repeats to the sources: the same text in
    // two contexts fails here.
    const QMap<QString, Message> messages = readTs(ts);
    return QSet<QString>(messages.keyBegin(), messages.keyEnd());
}

// The parameter is a language code such as "de"; each test below runs once for every translated
// language.
class TranslationFile : public testing::TestWithParam<QString>
{
};

TEST_P(TranslationFile, HoldsEveryTextOfTheProgramsFinished)
{
    // Static, so that lupdate runs once for the whole suite and not again for each language.
    static const QSet<QString> sources = currentSources();
    // Should lupdate find next to nothing, the loop below would pass with little or nothing
    // checked.
    ASSERT_GT(sources.size(), 200);
    const QMap<QString, Message> messages = readTs(tsPath(GetParam()));
    for (const QString& source : sources) {
        const auto found = messages.constFind(source);
        // Must stop the test, because the iterator is dereferenced next.
        ASSERT_NE(found, messages.constEnd()) << "not in the file: " << qPrintable(source);
        EXPECT_TRUE(found->finished && !found->translation.isEmpty())
            << "unfinished: " << qPrintable(source);
    }
}

TEST_P(TranslationFile, KeepsThePlaceholdersAndTheAccessKeys)
{
    for (const Message& message : readTs(tsPath(GetParam()))) {
        EXPECT_EQ(placeholders(message.translation), placeholders(message.source))
            << qPrintable(message.source) << " -> " << qPrintable(message.translation);
        // Only the number of keys is compared, since a translation may well need another letter;
        // that the letters differ from each other is checked per group in the next test.
        EXPECT_EQ(accessKeyCount(message.translation), accessKeyCount(message.source))
            << qPrintable(message.source) << " -> " << qPrintable(message.translation);
        EXPECT_EQ(message.translation.count('\n'), message.source.count('\n'))
            << qPrintable(message.source);
    }
}

TEST_P(TranslationFile, GivesEachCaptionOfAMenuOrScreenItsOwnAccessKey)
{
    const QMap<QString, Message> messages = readTs(tsPath(GetParam()));
    for (const QStringList& group : KeyGroups) {
        // Starts empty for each group, because keys only clash within one window or menu: "&File"
        // and "&Print Cards..." may share a letter with captions of another group. The caption is
        // kept with its key so that a failure can name both.
        QMap<QString, QString> taken;
        for (const QString& source : group) {
            // A caption changed in the programs but not in KeyGroups fails here once the
            // translations follow the change.
            ASSERT_TRUE(messages.contains(source)) << qPrintable(source);
            const QString caption = messages.value(source).translation;
            const QString key = accessKey(caption);
            ASSERT_FALSE(key.isEmpty()) << qPrintable(caption);
            EXPECT_FALSE(taken.contains(key))
                << qPrintable(caption) << " and " << qPrintable(taken.value(key)) << " share "
                << qPrintable(key);
            taken.insert(key, caption);
        }
    }
}

// The help text of each language, qorvel_<language>.txt beside the English qorvel.txt, names
// the screens' buttons as the translation gives them, and the access key of its example.
TEST_P(TranslationFile, ComesWithAHelpTextThatNamesTheTranslatedCaptions)
{
    QFile file(SourceFolder + QStringLiteral("/assets/qorvel_%1.txt").arg(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Line breaks and runs of blanks become single blanks, so a caption that the help text wraps
    // over two lines is still found.
    const QString help = QString(utf8(file.readAll())).simplified();
    // Asked only after the text is decoded, since the decoder meets bad bytes while it converts.
    ASSERT_FALSE(utf8.hasError()) << "not UTF-8";
    const QMap<QString, Message> messages = readTs(tsPath(GetParam()));
    const auto shown = [&messages](const char* source) {
        // Brings a caption to the form in which the help text writes it: without the key's "&" and
        // with single blanks.
        return QString(messages.value(QLatin1String(source)).translation).remove('&').simplified();
    };
    for (const char* caption : {"&Begin Game", "&Time Game", "&Edit Game", "&How to Play",
                                "Install These Gamesets", "Play Again", "E&xit Editor"})
        EXPECT_TRUE(help.contains(shown(caption)))
            << caption << " as " << qPrintable(shown(caption));
    // accessKey() gives a small letter while the help text writes a capital, as in "Alt+B", hence
    // the upper case below.
    const QString beginKey = accessKey(messages.value(QStringLiteral("&Begin Game")).translation);
    EXPECT_TRUE(help.contains(QStringLiteral("Alt+") + beginKey.toUpper()))
        << "Alt+" << qPrintable(beginKey);
}

// The code becomes the end of each test's name. Google Test accepts only letters, digits and
// underscores there, so a code with a hyphen would need converting first.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, testing::ValuesIn(translatedLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

// English's own file gives the singular and plural of every text with a count, and nothing else.
TEST(EnglishTranslationFile, GivesBothFormsOfEveryTextWithACount)
{
    const QSet<QString> counted = currentSources(true);
    ASSERT_FALSE(counted.isEmpty());
    const QMap<QString, Message> messages = readTs(tsPath(QStringLiteral("en")));
    // The sets must be equal, so both a missing counted text and a surplus entry fail.
    EXPECT_EQ(QSet<QString>(messages.keyBegin(), messages.keyEnd()), counted);
    for (const Message& message : messages) {
        EXPECT_TRUE(message.finished) << qPrintable(message.source);
        // Stops the test before the two forms are taken by index.
        ASSERT_EQ(message.forms.size(), 2) << qPrintable(message.source);
        EXPECT_EQ(message.forms[1], message.source) << "the plural is the source text";
        // The source is written in the plural, so a singular equal to it would be one nobody
        // filled in.
        EXPECT_NE(message.forms[0], message.source) << qPrintable(message.source);
    }
}

// The built translations, loaded as the programs load them.
class InstalledTranslations : public testing::Test
{
protected:
    // Deleting a translator also takes it out of the application. This comes first, since
    // afterwards it would delete the translators that the return to English installs. Tests that
    // go through several languages call it themselves between them.
    void TearDown() override
    {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        // Back to English, as every test program starts.
        platform::installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
    }
    // The text is looked up at the call, so the result depends on the translators installed at
    // that moment.
    static QString shown(const char* source) { return platform::Text{source}; }
};

TEST_F(InstalledTranslations, ShowTheChosenLanguageWithQtsOwnButtons)
{
    platform::installTranslations(*QCoreApplication::instance(), QLocale(QLocale::French));
    EXPECT_EQ(shown("&File"), QStringLiteral("&Fichier"));
    EXPECT_EQ(shown("Go, %1"), QStringLiteral("À toi, %1"));
    // This text comes from Qt's own catalogue and not from the programs' files, so it shows that
    // both were loaded.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_EQ(QLocale().language(), QLocale::French) << "the help text follows the screens";
}

TEST_F(InstalledTranslations, LeaveEnglishAndUntranslatedLanguagesAsTheSource)
{
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Italian)}) {
        // Starting from German shows that installTranslations() itself sets the default locale to
        // English. Italian stands for a language without a translation here, and it must not leave
        // Italian number formats beside English texts.
        QLocale::setDefault(QLocale(QLocale::German)); // as a German desktop's would be
        platform::installTranslations(*QCoreApplication::instance(), locale);
        EXPECT_EQ(QLocale().language(), QLocale::English);
        EXPECT_EQ(shown("&File"), QStringLiteral("&File"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Cancel"));
    }
}

TEST_F(InstalledTranslations, SayEachCountInTheLanguagesOwnWords)
{
    struct Case {
        QLocale::Language language;
        int count;
        const char* found;
        const char* moreInvalid;
    };
    // Zero is where the languages part: French uses the singular for it ("0 autre ligne"), the
    // others the plural. The first text has wording of its own for none in German, French and
    // Spanish, while English says "Found 0 Gamesets." Italian, having no translation, must still
    // get the English singular.
    const Case cases[] = {
        {QLocale::English, 0, "Found 0 Gamesets.",
         "0 more invalid CATEGORY statements found in QORVEL.INI were skipped."},
        {QLocale::English, 1, "Found 1 Gameset.",
         "1 more invalid CATEGORY statement found in QORVEL.INI was skipped."},
        {QLocale::English, 2, "Found 2 Gamesets.",
         "2 more invalid CATEGORY statements found in QORVEL.INI were skipped."},
        {QLocale::Italian, 1, "Found 1 Gameset.",
         "1 more invalid CATEGORY statement found in QORVEL.INI was skipped."},
        {QLocale::German, 0, "Keine Kartensätze gefunden.",
         "0 weitere ungültige CATEGORY-Zeilen in QORVEL.INI wurden übersprungen."},
        {QLocale::German, 1, "1 Kartensatz gefunden.",
         "1 weitere ungültige CATEGORY-Zeile in QORVEL.INI wurde übersprungen."},
        {QLocale::German, 2, "2 Kartensätze gefunden.",
         "2 weitere ungültige CATEGORY-Zeilen in QORVEL.INI wurden übersprungen."},
        {QLocale::French, 0, "Aucun jeu de cartes trouvé.",
         "0 autre ligne CATEGORY non valide de QORVEL.INI a été ignorée."},
        {QLocale::French, 1, "1 jeu de cartes trouvé.",
         "1 autre ligne CATEGORY non valide de QORVEL.INI a été ignorée."},
        {QLocale::French, 2, "2 jeux de cartes trouvés.",
         "2 autres lignes CATEGORY non valides de QORVEL.INI ont été ignorées."},
        {QLocale::Spanish, 0, "No se encontró ningún juego de cartas.",
         "Se omitieron 0 líneas CATEGORY no válidas más de QORVEL.INI."},
        {QLocale::Spanish, 1, "Se encontró 1 juego de cartas.",
         "Se omitió 1 línea CATEGORY no válida más de QORVEL.INI."},
        {QLocale::Spanish, 2, "Se encontraron 2 juegos de cartas.",
         "Se omitieron 2 líneas CATEGORY no válidas más de QORVEL.INI."},
    };
    for (const Case& c : cases) {
        platform::installTranslations(*QCoreApplication::instance(), QLocale(c.language));
        EXPECT_EQ(installer::texts::StatusFound.translated(c.count), QString::fromUtf8(c.found))
            << QLocale::languageToString(c.language).toStdString() << " " << c.count;
        EXPECT_EQ(game::texts::MoreInvalidCategories.translated(c.count),
                  QString::fromUtf8(c.moreInvalid))
            << QLocale::languageToString(c.language).toStdString() << " " << c.count;
        // Removes this language's translators before the next is installed, so that each case sees
        // only its own.
        TearDown();
    }
}

// A count and a value in one sentence: the count takes %n, the value %1, in either order.
TEST_F(InstalledTranslations, PutTheCountAndTheValueEachInItsPlace)
{
    platform::installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
    // translated() fills in %n first and arg() then fills %1. Here the count comes before the
    // value; in the sentence about the match the name comes before the count.
    EXPECT_EQ(installer::texts::StatusFoundSomeListed.translated(101).arg(100),
              QStringLiteral("Found 101 Gamesets.  Only the first 100 are listed."));
    EXPECT_EQ(game::texts::TurnMatched.translated(1).arg(QStringLiteral("Ann")),
              QStringLiteral("Match. Ann has 1 pair."));
    TearDown();
    platform::installTranslations(*QCoreApplication::instance(), QLocale(QLocale::Spanish));
    EXPECT_EQ(game::texts::TurnMatched.translated(3).arg(QStringLiteral("Ana")),
              QStringLiteral("Pareja. Ana tiene 3 parejas."));
}

TEST(SpokenLocale, FollowsTheChoiceThenTheDesktopAndFallsBackToEnglish)
{
    struct Case {
        const char* chosen;
        const char* desktop;
        QLocale::Language spoken;
    };
    // An empty choice follows the desktop, whatever its country: "de_AT" gives German. A choice
    // that is made overrides the desktop even if it cannot be met, so "it" on a French desktop
    // gives English and not French.
    const Case cases[] = {
        {"", "fr_FR", QLocale::French},    {"", "de_AT", QLocale::German},
        {"", "es_MX", QLocale::Spanish},   {"", "it_IT", QLocale::English},
        {"", "en_GB", QLocale::English},   {"", "C", QLocale::English},
        {"de", "fr_FR", QLocale::German},  {"en", "fr_FR", QLocale::English},
        {"it", "fr_FR", QLocale::English}, {"xx", "de_DE", QLocale::English},
        {"es", "C", QLocale::Spanish},
    };
    // Only the language is compared, so the country of the returned locale is left open.
    for (const Case& c : cases)
        EXPECT_EQ(platform::spokenLocale(QString::fromLatin1(c.chosen),
                                         QLocale(QString::fromLatin1(c.desktop)))
                      .language(),
                  c.spoken)
            << c.chosen << " / " << c.desktop;
}

} // namespace
