// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtfilesystem.h"
#include "records/preferences.h"
#include "records/recordfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using records::PreferenceSetting;
using Key = PreferenceSetting::Key;

namespace
{

// Checks how a preferences file is parsed into records, accepted settings and an unread tail, and
// how saving lays the current settings over those records. The lines helper writes quoted records
// through RecordWriter, while raw strings stand for hand-edited or broken files. Expected and
// actual settings are compared as text of one shared layout. The last test takes the same path
// through real files.
QByteArray lines(const QList<QByteArray>& records)
{
    records::RecordWriter writer;
    for (const QByteArray& record : records)
        writer.WriteRecord(record);
    return writer.bytes();
}

// The accepted settings of a file, as "KEY:value:number" in file order.
QStringList settingsOf(const QByteArray& file)
{
    const auto preferences = records::parsePreferences(file);
    // A failed parse must not look like a file without accepted settings, which gives an empty
    // list.
    if (!preferences)
        return {"<failed>"};
    QStringList result;
    for (const PreferenceSetting& setting : preferences->settings)
        result.append(QString("%1:%2:%3")
                          .arg(static_cast<int>(setting.key))
                          .arg(setting.value)
                          .arg(setting.number));
    return result;
}

// Must keep the layout used in settingsOf. The default of 0 fits settings whose value is no
// number, such as "on" or a player's name.
QString setting(Key key, const QString& value, int number = 0)
{
    return QString("%1:%2:%3").arg(static_cast<int>(key)).arg(value).arg(number);
}

// The values differ from those in the file that is rewritten below, so a key that was not updated
// shows. The third name has a letter outside ASCII to check that it is written as UTF-8.
records::CurrentPreferences someCurrentSettings()
{
    records::CurrentPreferences current;
    current.category = 3;
    current.gameSize = 1;
    current.autoShuffle = "on";
    current.timedGame = true;
    current.timeLimit = "2:15";
    current.playerCount = "1";
    current.playerNames = {"Ann", "Bob", QString::fromUtf8("Zo\xc3\xab"), "Player 4"};
    return current;
}

} // namespace

TEST(CorrectedTimeLimit, PutsEveryValueRight)
{
    // The form is one digit, a colon and two characters; anything longer, shorter or without the
    // colon becomes "1:00". Seconds that do not fit go to 00, so "2:20" gives "2:00". "0:59" would
    // give "0:00", which is itself refused, and so ends as "1:00".
    const std::pair<QString, QString> cases[] = {
        {"2:30", "2:30"}, {"2:20", "2:00"}, {"9:00", "1:00"}, {"12:00", "1:00"}, {"0:00", "1:00"},
        {"5:45", "5:45"}, {"0:15", "0:15"}, {"0:59", "1:00"}, {"3-30", "1:00"},  {"3:3", "1:00"},
        {"", "1:00"},     {"a:30", "1:00"}, {"4:ab", "4:00"}, {"2:30 ", "1:00"},
    };
    for (const auto& [value, corrected] : cases)
        EXPECT_EQ(records::correctedTimeLimit(value), corrected) << value.toStdString();
}

TEST(ParsePreferences, AcceptsSettingsByTheirRules)
{
    // An empty list means the record is ignored without failing the file. The character after the
    // key is not compared, so "catgy:9" works like "catgy=9". The value keeps its blanks while the
    // number is read through them. Catgy accepts text that is no whole number and gives 0, whereas
    // gsize and plyrs refuse it. An empty time is corrected, but an empty player name is dropped.
    struct Case {
        QByteArray record;
        QStringList settings;
    } cases[] = {
        {"catgy=4", {setting(Key::Catgy, "4", 4)}},
        {"CATGY= 7 ", {setting(Key::Catgy, " 7 ", 7)}},
        {"Catgy=two", {setting(Key::Catgy, "two", 0)}},
        {"catgy=2.5", {setting(Key::Catgy, "2.5", 0)}},
        {"gsize=2", {setting(Key::Gsize, "2", 2)}},
        {"gsize=0", {setting(Key::Gsize, "0", 0)}},
        {"gsize=3", {}},
        {"gsize=-1", {}},
        {"gsize=1.0", {}},
        {"InTeR=on", {setting(Key::Inter, "on")}},
        {"inter=ON", {}},
        {"inter=on ", {}},
        {"timed=on", {setting(Key::Timed, "on")}},
        {"timed=off", {}},
        {"GTIME=2:20", {setting(Key::Gtime, "2:00")}},
        {"gtime=", {setting(Key::Gtime, "1:00")}},
        {"plyrs=3", {setting(Key::Plyrs, "3", 3)}},
        {"plyrs= 4", {setting(Key::Plyrs, " 4", 4)}},
        {"plyrs=1", {}},
        {"plyrs=5", {}},
        {"plyrs=4.6", {}},
        {"plyr1=Ann", {setting(Key::Plyr1, "Ann")}},
        {"PLYR4= Zed ", {setting(Key::Plyr4, " Zed ")}},
        {"plyr2=", {}},
        {"plyr5=Eve", {}},
        {"catgx5", {}},
        {"", {}},
        {"catgy:9", {setting(Key::Catgy, "9", 9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        EXPECT_EQ(settingsOf(lines({c.record})), c.settings);
    }
}

TEST(ParsePreferences, AppliesTheFirstThirtyRecordsInOrderAndKeepsTheRest)
{
    QList<QByteArray> records = {"plyrs=2", "# a comment", "plyrs=3"};
    while (records.size() < records::MaxPreferenceRecords)
        records.append("filler");
    // Stands just past the record limit, so its plyrs=4 must not be applied. It is unquoted to
    // show that it is kept byte for byte and not written anew.
    const QByteArray tail = "plyrs=4\r\nunquoted, two\r\n";

    const auto preferences = records::parsePreferences(lines(records) + tail);
    ASSERT_TRUE(preferences);
    EXPECT_EQ(preferences->records, records);
    EXPECT_EQ(preferences->unreadTail, tail);
    // Both plyrs records are kept as settings in file order, so a caller that applies them in turn
    // ends with 3.
    ASSERT_EQ(preferences->settings.size(), 2);
    EXPECT_EQ(preferences->settings.last().number, 3);
    EXPECT_TRUE(records::savePreferences(*preferences, someCurrentSettings())
                    .endsWith("\"filler\"\r\n" + tail));
}

TEST(ParsePreferences, StopsOnJunk)
{
    const QByteArray commas(1 << 20, ',');
    const auto preferences = records::parsePreferences(commas);
    ASSERT_TRUE(preferences);
    EXPECT_EQ(preferences->records.size(), records::MaxPreferenceRecords);
    // Each comma ends an empty record and uses one byte, so the tail is shorter by exactly the
    // number of records read.
    EXPECT_EQ(preferences->unreadTail.size(), commas.size() - records::MaxPreferenceRecords);
    // A quote that is never closed runs to the end of the file and takes the line break into the
    // value.
    EXPECT_EQ(settingsOf("\"plyr1=never\r\nclosed"),
              QStringList{setting(Key::Plyr1, "never\r\nclosed")});
}

TEST(ParsePreferences, FailsOnAKeyRecordTooShortForItsValue)
{
    // "GTIME" is a whole key with nothing after it, which fails the entire file, even the good
    // record before it. "gtim" below is no key and does no harm.
    EXPECT_EQ(records::parsePreferences(lines({"plyr1=Ann", "GTIME"})), std::nullopt);
    EXPECT_TRUE(records::parsePreferences(lines({"gtim", "x"})));
    EXPECT_TRUE(records::parsePreferences(""));
}

TEST(SavePreferences, RewritesKnownKeysAndKeepsEverythingElse)
{
    QList<QByteArray> records = {"CATGY=1",   "  hand typed", "gsize=2", "inter=off",
                                 "timed=off", "Gtime=9:99",   "plyrs=3", "plyr1=A",
                                 "plyr3=C",   "other=kept"};
    // The file stays below the record limit, so the last record is read although it has neither
    // quotes nor a line end. It comes back quoted and with the second player's name.
    const QByteArray file = lines(records) + "plyr2=unread";
    const auto preferences = records::parsePreferences(file);
    ASSERT_TRUE(preferences);

    // Saving goes by the key of each record and not by the accepted settings: "inter=off" and
    // "timed=off" were ignored in parsing but are rewritten. Keys come out in lower case. Keys
    // that the file lacks are not added, so there is no plyr4.
    EXPECT_EQ(records::savePreferences(*preferences, someCurrentSettings()),
              lines({"catgy=3", "  hand typed", "gsize=1", "inter=on", "timed=on", "gtime=2:15",
                     "plyrs=1", "plyr1=Ann", "plyr3=Zo\xc3\xab", "other=kept", "plyr2=Bob"}));
}

TEST(SavePreferences, WritesTheFileWholeOrLeavesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("QORVEL.CFG");
    {
        // The inner scope closes the file, so its bytes are on disk before it is loaded.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("plyr1=Old\r\n");
    }
    ASSERT_EQ(platform::QtFileSystem().pathIn(dir.path(), records::PreferencesName), path);
    const auto preferences = records::loadPreferences(path);
    ASSERT_TRUE(preferences);

    ASSERT_TRUE(records::writePreferences(path, *preferences, someCurrentSettings()));
    EXPECT_EQ(records::readWholeFile(path), QByteArray("\"plyr1=Ann\"\r\n"));
    // A missing file gives no preferences at all, unlike an empty one, which parses without
    // settings.
    EXPECT_EQ(records::loadPreferences(dir.filePath("missing.cfg")), std::nullopt);
    // The folder does not exist, so the write has to report failure.
    EXPECT_FALSE(records::writePreferences(dir.filePath("no folder/qorvel.cfg"), *preferences,
                                           someCurrentSettings()));
}
