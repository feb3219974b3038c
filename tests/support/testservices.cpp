// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testservices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace support
{

// Members are built in the order of their declaration, so the folder and the fakes exist before
// the services that are made from them.
TestServices::TestServices()
    : m_services{m_folder.path(), clock,   timers, messages, processes,
                 textEditor,      display, drives, files,    programEnd}
{
    // Marks the test as failed, but construction goes on.
    if (!m_folder.isValid())
        ADD_FAILURE() << "No temporary program folder: " << m_folder.errorString().toStdString();
}

QString TestServices::writeFile(const QString& name, const QByteArray& contents)
{
    const QString filePath = path(name);
    QDir().mkpath(QFileInfo(filePath).path());
    QFile file(filePath);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(contents) != contents.size()) {
        ADD_FAILURE() << "Cannot write " << filePath.toStdString();
        return {};
    }
    return filePath;
}

QByteArray TestServices::readFile(const QString& name) const
{
    QFile file(path(name));
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace support
