// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/batch.h"

namespace learning
{

// Binds values by position and runs statements, once with run or row after row with Batch. The
// fixed type matters because std::int64_t is long on some platforms and long long on others.
QVariant number(std::int64_t value)
{
    return QVariant::fromValue<qlonglong>(value);
}

bool run(QSqlQuery& query, const char* statement, std::initializer_list<QVariant> values)
{
    if (!query.prepare(QString::fromLatin1(statement)))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

std::vector<std::int64_t> idsOf(QSqlQuery& query)
{
    std::vector<std::int64_t> ids;
    // next() also returns false on an error, so an empty result alone does not prove there were no
    // rows.
    while (query.next())
        ids.push_back(query.value(0).toLongLong());
    return ids;
}

// A failed prepare is only remembered here; add then returns false and error() tells why.
Batch::Batch(QSqlDatabase& db, const char* statement) : m_query(db)
{
    m_prepared = m_query.prepare(QString::fromLatin1(statement));
}

bool Batch::add(std::initializer_list<QVariant> values)
{
    if (!m_prepared)
        return false;
    int i = 0;
    for (const QVariant& value : values)
        m_query.bindValue(i++, value);
    return m_query.exec();
}

} // namespace learning
