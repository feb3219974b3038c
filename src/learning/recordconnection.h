// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace learning
{

// A connection of Qt SQL under a name of its own, used by the thread that made it and removed
// with it. Handles to it (stores, queries) must go first.
class RecordConnection
{
public:
    explicit RecordConnection(const QString& driver);
    ~RecordConnection();
    RecordConnection(const RecordConnection&) = delete;
    RecordConnection& operator=(const RecordConnection&) = delete;

    QSqlDatabase& database() { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

} // namespace learning
