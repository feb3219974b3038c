// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesetfolders.h"

#include "installer/gamesetlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gamesetfolders
{

// Writes and reads small files for the installer's tests: writeGameset builds the records and
// hands them to writeFile, which makes missing folders first. Failures come back as an empty path
// or false, so callers must check where it matters.
QString writeFile(const QString& folder, const QString& name, const QByteArray& contents)
{
    const QString path = folder + '/' + name;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(contents) != contents.size())
        return {};
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened and an empty file give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeGameset(const QString& folder, const QString& name, const QByteArray& title,
                     const QList<QByteArray>& items)
{
    // Each record is quoted and ends in CR LF; name set1 without items gives "T set1" and "T pair"
    // after the title.
    QByteArray file = "\"title:" + title + "\"\r\n";
    for (const QByteArray& item :
         items.isEmpty() ? QList<QByteArray>{"T " + name.toUtf8(), "T pair"} : items)
        file += '"' + item + "\"\r\n";
    return writeFile(folder, name + ".twd", file);
}

bool tick(installer::GamesetList& list, const QString& name)
{
    // Only the first gameset of that name is ticked.
    for (int k = 1; k <= list.GamesetCount(); ++k) {
        if (list.GamesetNames(k) == name) {
            list.setGamesetSelected(k, 1);
            return true;
        }
    }
    return false;
}

} // namespace gamesetfolders
