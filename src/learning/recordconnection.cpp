// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/recordconnection.h"

#include <QAtomicInt>

namespace learning
{

namespace
{

QString uniqueName()
{
    static QAtomicInt counter;
    // The counter is atomic, so constructors running on different threads still draw different
    // numbers; addDatabase() would replace a connection whose name was already in use.
    return QStringLiteral("twindle-record-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

RecordConnection::RecordConnection(const QString& driver) : m_name(uniqueName())
{
    m_db = QSqlDatabase::addDatabase(driver, m_name);
}

RecordConnection::~RecordConnection()
{
    m_db.close();
    // removeDatabase() expects no handle to the connection to be left, so the member gives up its
    // own before the name goes.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

} // namespace learning
