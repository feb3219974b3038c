// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/recordconnection.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace learning
{

// The record of one machine: a SQLite file in the program folder, in WAL mode, brought to the
// current schema when it opens.
class LocalRecordFile
{
public:
    static constexpr char FileName[] = "twindle-records.sqlite";

    enum class Opening {
        Opened,
        Replaced, // it was broken: moved aside whole (putAsideAs()) and a new one made
        Refused,  // not a plain, readable and writable file of the program folder: not touched
        Failed,   // it could not be opened now (a full disk, a lock): not touched
    };

    explicit LocalRecordFile(QString programFolder);
    ~LocalRecordFile();

    Opening open(const QDateTime& now = QDateTime::currentDateTime());
    QSqlDatabase database() const;
    QString path() const;
    // The name the broken file was moved to, in the program folder.
    const QString& putAsideAs() const { return m_putAsideAs; }

private:
    enum class State { Good, Broken, Unusable };
    State openConnection();
    bool putAside(const QDateTime& now);
    bool isAcceptable() const;

    QString m_folder;
    QString m_putAsideAs;
    std::unique_ptr<RecordConnection> m_connection;
};

// SQLite's own codes for the failures that tell the file is broken, or the disk full.
bool isBrokenFileError(const QSqlError& error);
bool isDiskFullError(const QSqlError& error);

} // namespace learning
