// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <optional>

namespace learning
{

enum class Engine { SQLite, PostgreSQL };

Engine engineOf(const QSqlDatabase& db);

// The version of the record's tables this program writes. A record at a later version is used
// as it is: a migration only adds, so what this program writes still fits.
inline constexpr int SchemaVersion = 3;

// The record's version: 0 when it has no tables yet; nullopt when it cannot be read.
std::optional<int> schemaVersion(QSqlDatabase& db);
// Applies the migrations the record lacks, each in one transaction with its version, keeping
// every row; false when one fails (the record then stays at the last version applied).
bool migrateSchema(QSqlDatabase& db);

} // namespace learning
