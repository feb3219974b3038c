// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace records
{

// The file of the program's own settings, in the program folder beside qorvel.cfg.
inline constexpr char SettingsName[] = "twindle.conf";
// Larger files are not read: the settings come nowhere near it.
inline constexpr qint64 MaxSettingsBytes = 64 * 1024;

// The keys in use. A player's keys are numbered from 1 ("player1.kind").
namespace settingkeys
{
inline constexpr char Language[] = "language"; // "de", "fr", ...; empty for the desktop's
inline constexpr char Speech[] = "speech";     // "1" on, "0" off
inline constexpr char Voice[] = "voice";       // an espeak-ng voice name
QString playerKind(int player);                // "person" or "computer"
QString playerLevel(int player);               // "easy", "medium" or "hard"
} // namespace settingkeys

// The settings file of a program folder.
QString settingsPath(const QString& programFolder);
// The language kept in the program folder's settings file; empty for the desktop's.
QString keptLanguage(const QString& programFolder);

// Settings as lines of "key=value" (UTF-8). Key and value are taken without the blanks around
// them; where a key stands twice, the last line counts. Rewriting keeps every other line as it
// stands (unknown keys, comments, blank lines) in its place, changes a set key's line where it
// is and adds new keys at the end.
class Settings
{
public:
    Settings() = default;
    static Settings parse(const QByteArray& fileBytes);
    // The file at `path`; empty settings when it is missing, not a regular file, larger than
    // MaxSettingsBytes or unreadable.
    static Settings load(const QString& path);

    bool contains(const QString& key) const;
    QString value(const QString& key, const QString& fallback = {}) const;
    // "1" is true and "0" false; anything else gives the fallback.
    bool flag(const QString& key, bool fallback) const;

    void setValue(const QString& key, const QString& value);
    void setFlag(const QString& key, bool on) { setValue(key, on ? "1" : "0"); }

    QByteArray bytes() const;
    // Replaces the file atomically; false on failure, the old file then whole.
    bool save(const QString& path) const;

private:
    qsizetype lastLineOf(const QString& key) const;

    struct Line {
        QByteArray text; // as read or as set, without its line end
        QString key;     // empty for a line that holds no "key=value"
    };
    QList<Line> m_lines;
};

// The settings file as the game keeps it: read once, then written whole, atomically, whenever a
// setting changes. A file that is there but could not be read (larger than MaxSettingsBytes,
// unreadable, no regular file) is never written, so its lines are never replaced by defaults;
// the settings then hold in memory only.
class SettingsFile
{
public:
    enum class Kept {
        Yes,        // written, or nothing changed
        NotWritten, // the write failed; the old file is whole
        NotRead,    // refused: the file there could not be read
    };

    SettingsFile() = default;
    // A missing file reads as empty settings and is made at the first change.
    static SettingsFile read(const QString& path);

    bool isRead() const { return m_read; }
    const QString& path() const { return m_path; }
    const Settings& settings() const { return m_settings; }

    // Sets the values and, when one of them changed (or an earlier write failed), writes the
    // file once.
    Kept keep(const QList<std::pair<QString, QString>>& values);

private:
    QString m_path;
    Settings m_settings;
    bool m_read = true;
    bool m_unsaved = false; // changes the file does not hold yet

};

} // namespace records
