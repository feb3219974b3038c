// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/preferences.h"

#include "records/gameset.h"
#include "records/recordfile.h"
#include "records/recordslog.h"

namespace records
{

namespace
{

using Key = PreferenceSetting::Key;

struct KeyName {
    Key key;
    const char* upper;
    const char* lower;
};

// Both lookups walk this table: keyOf() matches the upper spelling and savePreferences() writes
// the lower one. An upper name must be exactly five bytes long, since keyOf() compares five bytes,
// and a Key without a row here would be written with an empty name.
constexpr KeyName keyNames[] = {
    {Key::Catgy, "CATGY", "catgy"}, {Key::Gsize, "GSIZE", "gsize"}, {Key::Inter, "INTER", "inter"},
    {Key::Timed, "TIMED", "timed"}, {Key::Gtime, "GTIME", "gtime"}, {Key::Plyrs, "PLYRS", "plyrs"},
    {Key::Plyr1, "PLYR1", "plyr1"}, {Key::Plyr2, "PLYR2", "plyr2"}, {Key::Plyr3, "PLYR3", "plyr3"},
    {Key::Plyr4, "PLYR4", "plyr4"},
};

// Looks at the first five bytes alone, ignoring case, so "Gsize=1" and "GSIZE 1" both count as
// GSIZE. A record that is nothing but a key matches too, which is why parsePreferences() tests the
// length afterwards.
std::optional<Key> keyOf(const QByteArray& record)
{
    const QByteArray key = record.left(5).toUpper();
    for (const KeyName& name : keyNames) {
        if (key == name.upper)
            return name.key;
    }
    return std::nullopt;
}

const char* lowerName(Key key)
{
    for (const KeyName& name : keyNames) {
        if (name.key == key)
            return name.lower;
    }
    return "";
}

// A whole number, optionally signed, with spaces around it allowed.
std::optional<int> wholeNumber(const QString& value)
{
    const QString text = value.trimmed();
    const qsizetype digitsFrom = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    const qsizetype digits = text.size() - digitsFrom;
    // Nine digits at most keep toInt() within an int: 999999999 fits, while ten digits might not.
    // A lone sign has no digits left and is refused here as well.
    if (digits < 1 || digits > 9)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return std::nullopt;
    }
    return text.toInt();
}

// An empty result drops the setting but not the record, which parsePreferences() has stored by
// then. CATGY and GTIME are never refused: a category such as "abc" becomes number 0, and a
// malformed time is replaced by correctedTimeLimit().
std::optional<PreferenceSetting> acceptedSetting(Key key, const QString& value)
{
    const auto number = wholeNumber(value);
    switch (key) {
    case Key::Catgy:
        return PreferenceSetting{key, value, number.value_or(0)};
    case Key::Gsize:
        if (number && *number >= 0 && *number < 3)
            return PreferenceSetting{key, value, *number};
        return std::nullopt;
    case Key::Inter:
    case Key::Timed:
        // The match is exact, so "off", "ON" and "on " all yield no setting. Whoever applies the
        // settings sees nothing at all for a switch that is off.
        if (value == u"on")
            return PreferenceSetting{key, value};
        return std::nullopt;
    case Key::Gtime:
        return PreferenceSetting{key, correctedTimeLimit(value)};
    case Key::Plyrs:
        // Accepts 2, 3 and 4 players.
        if (number && *number > 1 && *number < 5)
            return PreferenceSetting{key, value, *number};
        return std::nullopt;
    case Key::Plyr1:
    case Key::Plyr2:
    case Key::Plyr3:
    case Key::Plyr4:
        if (!value.isEmpty())
            return PreferenceSetting{key, value};
        return std::nullopt;
    }
    return std::nullopt;
}

QString currentValue(Key key, const CurrentPreferences& current)
{
    switch (key) {
    case Key::Catgy:
        return QString::number(current.category);
    case Key::Gsize:
        // Without a selection this writes -1, which acceptedSetting() refuses at the next load, so
        // no size is applied then.
        return QString::number(current.gameSize);
    case Key::Inter:
        return current.autoShuffle;
    case Key::Timed:
        return current.timedGame ? QStringLiteral("on") : QStringLiteral("off");
    case Key::Gtime:
        return current.timeLimit;
    case Key::Plyrs:
        return current.playerCount;
    case Key::Plyr1:
        return current.playerNames[0];
    case Key::Plyr2:
        return current.playerNames[1];
    case Key::Plyr3:
        return current.playerNames[2];
    case Key::Plyr4:
        return current.playerNames[3];
    }
    return {};
}

} // namespace

// Anything but a digit from 0 to 5, a colon and two more characters becomes "1:00". Seconds other
// than 15, 30 or 45 drop to the full minute, so "2:20" gives "2:00". "0:20" would give "0:00", a
// limit of no time, and therefore ends as "1:00" too.
QString correctedTimeLimit(const QString& value)
{
    const QString fallback = QStringLiteral("1:00");
    if (value.size() != 4 || value.at(1) != u':')
        return fallback;
    if (value.at(0) < u'0' || value.at(0) > u'5')
        return fallback;
    const QString seconds = value.right(2);
    QString corrected = value;
    if (seconds != u"15" && seconds != u"30" && seconds != u"45")
        corrected = value.left(1) + QStringLiteral(":00");
    return corrected == u"0:00" ? fallback : corrected;
}

// Relies on the four-character form that correctedTimeLimit() returns: "1:30" gives 1 * 60 + 30 =
// 90. With two digits of minutes the second would be ignored.
int timeLimitSeconds(const QString& text)
{
    return text.left(1).toInt() * 60 + text.right(2).toInt();
}

// Seconds are padded to two digits, so 60 gives "1:00" rather than "1:0". From 600 on the minutes
// take two digits, which timeLimitSeconds() cannot read back.
QString timeLimitText(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::optional<PreferencesFile> parsePreferences(const QByteArray& fileBytes)
{
    PreferencesFile file;
    RecordReader reader(fileBytes);
    while (!reader.AtEndOfFile() && file.records.size() < MaxPreferenceRecords) {
        const QByteArray record = reader.ReadRecord();
        // Stored before the key is looked at, so that unknown records and those with refused
        // values keep their place when the file is saved.
        file.records.append(record);
        const auto key = keyOf(record);
        if (!key)
            continue;
        // One key without room for a value refuses the whole file: "GSIZE" has five bytes and
        // fails, while "GSIZE=" has six and passes with an empty value.
        if (record.size() < 6) {
            qCInfo(lcRecords) << "preferences refused: the record" << record
                              << "is too short to hold a value";
            return std::nullopt;
        }
        // Skips the five bytes of the key and the one after them, whatever that byte is.
        if (auto setting = acceptedSetting(*key, displayText(record.mid(6))))
            file.settings.append(*setting);
    }
    file.unreadTail = reader.rest();
    return file;
}

std::optional<PreferencesFile> loadPreferences(const QString& path)
{
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return parsePreferences(*bytes);
}

// Goes by the records of the file, not by its accepted settings: a key whose value was refused at
// load is rewritten as well, a key standing twice gets the same value twice, and a key the file
// lacks is not added.
QByteArray savePreferences(const PreferencesFile& file, const CurrentPreferences& current)
{
    RecordWriter writer;
    for (const QByteArray& record : file.records) {
        const auto key = keyOf(record);
        if (key)
            writer.WriteRecord(lowerName(*key) + QByteArray("=") +
                               storedText(currentValue(*key, current)));
        else
            writer.WriteRecord(record);
    }
    // The tail goes back byte for byte, without passing through the writer, which would put it in
    // quotes.
    return writer.bytes() + file.unreadTail;
}

bool writePreferences(const QString& path, const PreferencesFile& file,
                      const CurrentPreferences& current)
{
    return writeFileAtomically(path, savePreferences(file, current));
}

} // namespace records
