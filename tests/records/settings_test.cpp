// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using records::Settings;
namespace keys = records::settingkeys;

// Pins down the settings text format and how it is kept on disk. Settings parses key=value lines,
// answers lookups with a fallback and rewrites its bytes with unrelated lines untouched; save()
// and load() move those bytes to and from a file, and keptLanguage() reads one key from a folder.
// SettingsFile adds a held copy on top: read() comes first, then keep() merges changes and reports
// whether they reached the disk. A change that did not stays held, and the next keep() takes it up
// again.
TEST(Settings, ReadsEachKeyAsWrittenByHandOrByTheProgram)
{
    // Blanks around key and value are dropped, and a # starts no comment: that line is stored
    // under the key "# voice", so it does not touch voice. The last line ends without a newline
    // and must still count.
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
    // An empty value is still a value: value() gives an empty string for it, not the fallback.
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
    // Just 1 and 0 are read as flags. The key c is tried with both fallbacks to show that yes
    // decides nothing, and e=10 with false shows that a leading 1 is not enough.
    const Settings settings = Settings::parse("a=1\nb=0\nc=yes\nd=\ne=10\n");
    const std::tuple<const char*, bool, bool> cases[] = {
        {"a", false, true}, {"b", true, false},  {"c", true, true},       {"c", false, false},
        {"d", true, true},  {"e", false, false}, {"missing", true, true},
    };
    for (const auto& [key, fallback, expected] : cases)
        EXPECT_EQ(settings.flag(key, fallback), expected) << key << " " << fallback;
}

TEST(Settings, RewriteKeepsEveryOtherLineAndChangesOnlyTheKeysSet)
{
    // The bytes \xff\xfe are no valid UTF-8, so lines that are not set have to be kept as raw
    // bytes; decoding and encoding them again would alter them.
    const QByteArray file = "# written by a hand\n"
                            "\n"
                            "future.key = keep me \n"
                            "speech=0\n"
                            "broken \xff\xfe bytes\n"
                            "voice=en\n"
                            "voice=de\n";
    Settings settings = Settings::parse(file);
    EXPECT_EQ(settings.bytes(), file);

    // A known key is changed in its line, a new one goes to the end. Of the two voice lines the
    // last is rewritten, as that is the one a reader takes; the blanks around the value are
    // dropped.
    settings.setFlag(keys::Speech, true);
    settings.setValue(keys::Voice, QString::fromUtf8(" fr\xc3\xa9 "));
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
    // Each line break becomes a blank. Kept as it is, the \n would make speech=1 a line of its own
    // and change a setting nobody touched.
    settings.setValue(keys::Voice, "en\nspeech=1\rlanguage=de");
    const Settings reread = Settings::parse(settings.bytes());
    EXPECT_FALSE(reread.contains(keys::Speech));
    EXPECT_FALSE(reread.contains(keys::Language));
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
    settings.setValue(keys::Language, "fr");
    ASSERT_TRUE(settings.save(path));

    const Settings reread = Settings::load(path);
    EXPECT_EQ(reread.value(keys::Language), "fr");
    EXPECT_EQ(reread.value("other"), "x");
    // No temporary or second file may be left beside the settings.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{records::SettingsName});

    EXPECT_FALSE(settings.save(dir.filePath("missing folder/twindle.conf")));
}

TEST(Settings, FileThatIsNoPlainSmallFileIsNotRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.conf");
    // Opening a pipe for reading normally waits until someone opens it for writing, so load() has
    // to turn it away without blocking.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(Settings::load(fifo).contains("x")); // returns at once, nothing set

    const QString large = dir.filePath("large.conf");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("language=de\n");
    // The 12 bytes of the first line push the file past the bound, so even its readable language
    // line is ignored.
    file.write(QByteArray(records::MaxSettingsBytes, '\n'));
    file.close();
    EXPECT_FALSE(Settings::load(large).contains(keys::Language));

    // Cut to exactly the bound, the file is read again: the limit itself is allowed.
    ASSERT_TRUE(file.resize(records::MaxSettingsBytes));
    EXPECT_EQ(Settings::load(large).value(keys::Language), "de");
}

TEST(Settings, LanguageKeptBesideTheOtherSettingsIsReadBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(records::keptLanguage(folder.path()), QString());
    QFile file(records::settingsPath(folder.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("speech=1\nlanguage=de\n");
    file.close();
    EXPECT_EQ(records::keptLanguage(folder.path()), QStringLiteral("de"));
}

namespace
{

using Kept = records::SettingsFile::Kept;

// A path that cannot be opened, a folder included, gives a marker text instead of bytes, so before
// and after can be compared for it too.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(SettingsFile, EachChangeIsWrittenWholeAndAnUnchangedValueWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(records::SettingsName);
    records::SettingsFile file = records::SettingsFile::read(path); // missing: made at a change
    EXPECT_TRUE(file.isRead());
    EXPECT_EQ(file.keep({{keys::Speech, "1"}}), Kept::Yes);
    EXPECT_EQ(file.keep({{keys::Voice, "fr"}, {keys::Language, "de"}}), Kept::Yes);
    EXPECT_EQ(contentOf(path), "speech=1\nvoice=fr\nlanguage=de\n");

    // What the file already says is not written again.
    ASSERT_TRUE(QFile::remove(path));
    // The file was removed first, so that a write would show as a new file.
    EXPECT_EQ(file.keep({{keys::Speech, "1"}, {keys::Voice, "fr"}}), Kept::Yes);
    EXPECT_EQ(contentOf(path), "<missing>");
    // A real change writes all held settings, so the other lines of the removed file come back as
    // well.
    EXPECT_EQ(file.keep({{keys::Speech, "0"}}), Kept::Yes);
    EXPECT_EQ(contentOf(path), "speech=0\nvoice=fr\nlanguage=de\n");
}

TEST(SettingsFile, AFailedWriteIsSaidAndTriedAgainAtTheNextChange)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("later/twindle.conf");
    records::SettingsFile file = records::SettingsFile::read(path);
    EXPECT_EQ(file.keep({{keys::Speech, "1"}}), Kept::NotWritten);
    EXPECT_TRUE(file.settings().flag(keys::Speech, false)) << "held in memory all the same";

    ASSERT_TRUE(QDir(dir.path()).mkdir("later"));
    // With no new change, keep() still writes what the failed attempt left over.
    EXPECT_EQ(file.keep({}), Kept::Yes);
    EXPECT_EQ(contentOf(path), "speech=1\n");
}

// A file that is there but cannot be read is never replaced: its lines would be lost.
TEST(SettingsFile, AFileThatCouldNotBeReadIsNeverOverwritten)
{
    QTemporaryDir dir;
    const QString large = dir.filePath("large.conf");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("language=de\nfuture.key=1\n");
    file.write(QByteArray(records::MaxSettingsBytes, '#'));
    file.close();
    const QString folder = dir.filePath("twindle.conf");
    ASSERT_TRUE(QDir(dir.path()).mkdir("twindle.conf"));

    for (const QString& path : {large, folder}) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray before = contentOf(path);
        records::SettingsFile settings = records::SettingsFile::read(path);
        EXPECT_FALSE(settings.isRead());
        // The result depends on unsaved changes: an empty keep() gives Yes before the first change
        // and NotRead after it.
        EXPECT_EQ(settings.keep({}), Kept::Yes) << "nothing changed, nothing to say";
        EXPECT_EQ(settings.keep({{keys::Voice, "es"}}), Kept::NotRead);
        EXPECT_EQ(settings.keep({}), Kept::NotRead) << "the change is still not kept";
        EXPECT_EQ(settings.settings().value(keys::Voice), "es");
        EXPECT_EQ(contentOf(path), before);
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
}
