// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace records
{

// Records of the preferences file that are read and applied.
inline constexpr int MaxPreferenceRecords = 30;

inline constexpr char PreferencesName[] = "qorvel.cfg";

// One accepted setting, to be applied in file order.
struct PreferenceSetting {
    enum class Key { Catgy, Gsize, Inter, Timed, Gtime, Plyrs, Plyr1, Plyr2, Plyr3, Plyr4 };

    Key key;
    QString value;  // as read; GTIME already put right
    int number = 0; // CATGY (0 when its value is not a whole number), GSIZE, PLYRS
};

struct PreferencesFile {
    QList<QByteArray> records; // the records read, in order, at most MaxPreferenceRecords
    QByteArray unreadTail;     // everything after them, never read, kept as it stands
    QList<PreferenceSetting> settings;
};

// The launcher's current settings, as the writer puts them into the file.
struct CurrentPreferences {
    int category = 0;    // selected entry of the category list, 0 for "Choose Category"
    int gameSize = -1;   // selected entry of the size list, -1 when none is selected
    QString autoShuffle; // "on" or "off"
    bool timedGame = false;
    QString timeLimit;   // such as "1:00"
    QString playerCount; // the players' counter as shown
    std::array<QString, 4> playerNames;
};

// nullopt when a record starting with a key is shorter than six characters.
std::optional<PreferencesFile> parsePreferences(const QByteArray& fileBytes);
// nullopt when the file cannot be read, or parsePreferences() fails.
std::optional<PreferencesFile> loadPreferences(const QString& path);

// The time limit as accepted: every value from 0:15 to 5:45 in steps of 15 seconds.
QString correctedTimeLimit(const QString& value);
// A time limit of one digit of minutes, a colon and two digits of seconds ("1:00"), in
// seconds, and back.
int timeLimitSeconds(const QString& text);
QString timeLimitText(int seconds);

// The records kept at load with the known settings rewritten, then the unread tail.
QByteArray savePreferences(const PreferencesFile& file, const CurrentPreferences& current);
bool writePreferences(const QString& path, const PreferencesFile& file,
                      const CurrentPreferences& current);

} // namespace records
