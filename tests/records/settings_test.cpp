// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using records::Settings;
namespace keys = records::settingkeys;

TEST(Settings, ReadsEachKeyAsWrittenByHandOrByTheProgram)
{
    // Spaces around key and value go, as does the CR of a CRLF. A leading # has no meaning of its
    // own: it becomes part of the key, which then matches no real setting. A line without an
    // equals sign yields no key, and the last line needs no line end.
    const Settings settings = Settings::parse("language=de\r\n"
                                              "  speech =  1  \n"
                                              "# voice=en\n"
                                              "no equals sign here\n"
                                              "voice=de+f3\n"
                                              "player2.kind=person\n"
                                              "player2.kind=computer\n"
                                              "player3.level=\n"
                                              "name=Zo\xc3\xab");
    const std::pair<QString, QString> cases[] = {
        {"language", "de"},         {"speech", "1"},
        {"voice", "de+f3"},         {"player2.kind", "computer"}, // the last line counts
        {"player3.level", ""},      {"name", QString::fromUtf8("Zo\xc3\xab")},
        {"# voice", "en"},          {"no equals sign here", "<none>"},
        {"player1.kind", "<none>"}, {"", "<none>"},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(settings.value(key, "<none>"), expected) << key.toStdString();
    // A key with nothing after its equals sign still counts as present.
    EXPECT_TRUE(settings.contains("player3.level"));
    EXPECT_FALSE(settings.contains("player1.kind"));
}

TEST(Settings, KeysOfThePlayersAreNumberedFromOne)
{
    EXPECT_EQ(keys::playerKind(1), "player1.kind");
    EXPECT_EQ(keys::playerLevel(4), "player4.level");
}

TEST(Settings, FlagIsOneOrZeroElseTheFallback)
{
    const Settings settings = Settings::parse("a=1\nb=0\nc=yes\nd=\ne=10\n");
    // Each entry holds key, fallback and expected result. Only the exact values 1 and 0 decide;
    // yes, an empty value and 10 leave it to the fallback, which is why c is asked with both.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"a", false, true}, {"b", true, false},  {"c", true, true},       {"c", false, false},
        {"d", true, true},  {"e", false, false}, {"missing", true, true},
    };
    for (const auto& [key, fallback, expected] : cases)
        EXPECT_EQ(settings.flag(key, fallback), expected) << key << " " << fallback;
}

TEST(Settings, RewriteKeepsEveryOtherLineAndChangesOnlyTheKeysSet)
{
    // Holds what a rewrite could easily damage: a remark, an empty line, an unknown key with
    // spaces around its parts, bytes that are not UTF-8 and a key given twice.
    const QByteArray file = "# written by a hand\n"
                            "\n"
                            "future.key = keep me \n"
                            "speech=0\n"
                            "broken \xff\xfe bytes\n"
                            "voice=en\n"
                            "voice=de\n";
    Settings settings = Settings::parse(file);
    // Unchanged settings come back byte for byte, so the lines must be kept as raw bytes: decoding
    // and encoding again would lose \xff\xfe.
    EXPECT_EQ(settings.bytes(), file);

    settings.setFlag(keys::Speech, true);
    // The value is stored without its outer spaces. Of the two voice lines the last is rewritten,
    // as it is the one that counts on reading; changing the first would have no effect.
    settings.setValue(keys::Voice, QString::fromUtf8(" fr\xc3\xa9 "));
    // A key the file does not have yet is added as a new line at the end.
    settings.setValue(keys::playerKind(3), "computer");
    EXPECT_EQ(settings.bytes(), QByteArray("# written by a hand\n"
                                           "\n"
                                           "future.key = keep me \n"
                                           "speech=1\n"
                                           "broken \xff\xfe bytes\n"
                                           "voice=en\n"
                                           "voice=fr\xc3\xa9\n"
                                           "player3.kind=computer\n"));
}

TEST(Settings, AValueCannotStartALineOfItsOwn)
{
    Settings settings;
    // Written as it stands, this value would set speech and language as well. The LF and the CR
    // each become a space.
    settings.setValue(keys::Voice, "en\nspeech=1\rlanguage=de");
    const Settings reread = Settings::parse(settings.bytes());
    EXPECT_FALSE(reread.contains(keys::Speech));
    EXPECT_FALSE(reread.contains(keys::Language));
    // The key ends at the first equals sign, so the later ones stay part of the value.
    EXPECT_EQ(reread.value(keys::Voice), "en speech=1 language=de");
}

TEST(Settings, SavedFileReadsBackAndReplacesTheOldOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(records::SettingsName);
    EXPECT_TRUE(Settings::load(path).bytes().isEmpty()); // missing: nothing set

    Settings settings = Settings::parse("other=x\n");
    settings.setValue(keys::Language, "es");
    ASSERT_TRUE(settings.save(path));
    // The second save goes over an existing file, which the first one did not have to do.
    settings.setValue(keys::Language, "fr");
    ASSERT_TRUE(settings.save(path));

    const Settings reread = Settings::load(path);
    EXPECT_EQ(reread.value(keys::Language), "fr");
    EXPECT_EQ(reread.value("other"), "x");
    // The settings file is the only one left, so saving leaves no temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{records::SettingsName});

    EXPECT_FALSE(settings.save(dir.filePath("missing folder/twindle.conf")));
}

TEST(Settings, FileThatIsNoPlainSmallFileIsNotRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.conf");
    // A pipe without a writer would block a plain open for reading, and with it the program that
    // loads its settings.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(Settings::load(fifo).contains("x")); // returns at once, nothing set

    const QString large = dir.filePath("large.conf");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("language=de\n");
    // With the 12 bytes of the language line before it, this takes the file 12 bytes over the
    // bound.
    file.write(QByteArray(records::MaxSettingsBytes, '\n'));
    // Closing writes out what is still buffered, so the file has its full size when it is loaded.
    file.close();
    // A file that is too large is refused as a whole: even the setting in its first line is not
    // taken.
    EXPECT_FALSE(Settings::load(large).contains(keys::Language));

    // Cuts off the last 12 line ends. A file of exactly the bound is still read, and the language
    // line is intact.
    ASSERT_TRUE(file.resize(records::MaxSettingsBytes));
    EXPECT_EQ(Settings::load(large).value(keys::Language), "de");
}

TEST(Settings, LanguageChosenIsKeptBesideTheOtherSettingsAndReadBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // With no settings file in the folder the language is empty, which the caller can treat as
    // none chosen.
    EXPECT_EQ(records::keptLanguage(folder.path()), QString());
    QFile file(records::settingsPath(folder.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("speech=1\nlanguage=de\n");
    file.close();
    EXPECT_EQ(records::keptLanguage(folder.path()), QStringLiteral("de"));

    ASSERT_TRUE(records::keepLanguage(folder.path(), QStringLiteral("fr")));
    EXPECT_EQ(records::keptLanguage(folder.path()), QStringLiteral("fr"));
    const Settings kept = Settings::load(records::settingsPath(folder.path()));
    // Keeping a language must change the existing file and not write a fresh one, or the speech
    // setting would be lost.
    EXPECT_EQ(kept.value(QLatin1String(keys::Speech)), QStringLiteral("1"));

    // An empty language takes back the choice: it reads back just as it did before a file existed.
    ASSERT_TRUE(records::keepLanguage(folder.path(), QString()));
    EXPECT_EQ(records::keptLanguage(folder.path()), QString());
}
