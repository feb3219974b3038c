// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace installer
{
class GamesetList;
}

// Small gameset folders on the real file system for the installer's tests.
namespace gamesetfolders
{

// Writes `folder`/`name` (folders on the way are made) and returns its path.
QString writeFile(const QString& folder, const QString& name, const QByteArray& contents);
QByteArray readFile(const QString& path);
// A gameset file `name`.twd with a title record and `items`, by default one pair of texts.
QString writeGameset(const QString& folder, const QString& name, const QByteArray& title,
                     const QList<QByteArray>& items = {});
// Ticks the listed gameset called `name`; false when it is not listed.
bool tick(installer::GamesetList& list, const QString& name);

} // namespace gamesetfolders
