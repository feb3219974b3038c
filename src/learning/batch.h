// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace learning
{

// A 64-bit value as both engines bind it.
QVariant number(std::int64_t value);

// The statement prepared with its values bound in order, and run.
bool run(QSqlQuery& query, const char* statement, std::initializer_list<QVariant> values);

// The first column of every row the query gives, as 64-bit ids.
std::vector<std::int64_t> idsOf(QSqlQuery& query);

// Runs the same prepared statement once for each row of values.
class Batch
{
public:
    Batch(QSqlDatabase& db, const char* statement);
    bool add(std::initializer_list<QVariant> values);
    QSqlError error() const { return m_query.lastError(); }

private:
    QSqlQuery m_query;
    bool m_prepared = false;
};

} // namespace learning
