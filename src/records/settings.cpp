// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/settings.h"

#include "records/recordfile.h"
#include "records/recordslog.h"

#include <QFileInfo>

namespace records
{

namespace settingkeys
{

// Keeps settings as a list of text lines, each with the key found in it, so that unknown lines
// survive a rewrite. Settings parses, looks up and changes these lines in memory; SettingsFile
// ties them to a path and remembers whether the file could be read and whether changes still wait
// to be written. keep() relies on both flags, so a SettingsFile comes from read() before values
// are kept.
QString playerKind(int player)
{
    return QString("player%1.kind").arg(player);
}

QString playerLevel(int player)
{
    return QString("player%1.level").arg(player);
}

} // namespace settingkeys

namespace
{

QString keyOfLine(const QByteArray& text)
{
    // The first equals sign divides the line, so a value may hold more of them. A line such as "#
    // speech=1" gets the key "# speech" and thus does not answer for "speech".
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return {};
    return QString::fromUtf8(text.left(equals)).trimmed();
}

QString valueOfLine(const QByteArray& text)
{
    return QString::fromUtf8(text.mid(text.indexOf('=') + 1)).trimmed();
}

} // namespace

Settings Settings::parse(const QByteArray& fileBytes)
{
    Settings settings;
    QList<QByteArray> lines = fileBytes.split('\n');
    // split() returns at least one element even for empty input, so last() is valid. The empty
    // piece after a final line end is dropped, or bytes() would add a blank line at each rewrite.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& text : lines) {
        if (text.endsWith('\r'))
            text.chop(1);
        settings.m_lines.append({text, keyOfLine(text)});
    }
    return settings;
}

Settings Settings::load(const QString& path)
{
    const auto bytes = readWholeFile(path, MaxSettingsBytes);
    if (!bytes)
        return {};
    return parse(*bytes);
}

qsizetype Settings::lastLineOf(const QString& key) const
{
    // Searching from the end makes the last of several equal keys count, for reading and for
    // setValue() alike; earlier duplicates stay untouched.
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
        if (!m_lines.at(i).key.isEmpty() && m_lines.at(i).key == key)
            return i;
    }
    return -1;
}

bool Settings::contains(const QString& key) const
{
    return lastLineOf(key) >= 0;
}

QString Settings::value(const QString& key, const QString& fallback) const
{
    const qsizetype line = lastLineOf(key);
    return line < 0 ? fallback : valueOfLine(m_lines.at(line).text);
}

bool Settings::flag(const QString& key, bool fallback) const
{
    // A missing key reads as empty text, which matches neither digit and so gives the fallback.
    const QString text = value(key);
    if (text == u"1")
        return true;
    if (text == u"0")
        return false;
    return fallback;
}

void Settings::setValue(const QString& key, const QString& value)
{
    // A line end in the value would start a line of its own.
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    const Line line{(key + u'=' + oneLine.trimmed()).toUtf8(), key};
    const qsizetype at = lastLineOf(key);
    if (at < 0)
        m_lines.append(line);
    else
        m_lines[at] = line;
}

QByteArray Settings::bytes() const
{
    QByteArray result;
    for (const Line& line : m_lines)
        result.append(line.text).append('\n');
    return result;
}

bool Settings::save(const QString& path) const
{
    return writeFileAtomically(path, bytes());
}

QString settingsPath(const QString& programFolder)
{
    return programFolder + '/' + QLatin1String(SettingsName);
}

QString keptLanguage(const QString& programFolder)
{
    return Settings::load(settingsPath(programFolder)).value(QLatin1String(settingkeys::Language));
}

SettingsFile SettingsFile::read(const QString& path)
{
    SettingsFile file;
    file.m_path = path;
    const QFileInfo entry(path);
    // exists() follows links and is false for a dangling one. The second test sends such a link on
    // to the read, whose failure bars writing, instead of treating it as a missing file.
    if (!entry.exists() && !entry.isSymLink())
        return file;
    const auto bytes = readWholeFile(path, MaxSettingsBytes);
    if (bytes) {
        file.m_settings = Settings::parse(*bytes);
    } else {
        file.m_read = false;
        qCWarning(lcRecords) << "the settings file" << path
                             << "could not be read; it is kept as it is and not written";
    }
    return file;
}

SettingsFile::Kept SettingsFile::keep(const QList<std::pair<QString, QString>>& values)
{
    // Starting from the earlier state retries a failed write even when no value differs this time.
    bool changed = m_unsaved;
    for (const auto& [key, value] : values) {
        // contains() tells a missing key from an empty value, so setting an absent key to empty
        // text still adds its line. The new value is trimmed because value() returns it trimmed.
        if (m_settings.contains(key) && m_settings.value(key) == value.trimmed())
            continue;
        m_settings.setValue(key, value);
        changed = true;
    }
    if (!changed)
        return Kept::Yes;
    // Set before the checks below, so after a refusal or a failed write later calls keep reporting
    // it until a write succeeds.
    m_unsaved = true;
    if (!m_read)
        return Kept::NotRead;
    if (!m_settings.save(m_path)) {
        qCWarning(lcRecords) << "the settings file" << m_path << "could not be written";
        return Kept::NotWritten;
    }
    m_unsaved = false;
    return Kept::Yes;
}

} // namespace records
