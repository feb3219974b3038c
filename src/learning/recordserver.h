// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/recordconnection.h"

#include <QString>

#include <memory>

namespace learning
{

// Where the administrator names a school's server for every player of the machine; a line
// "records.service=NAME" in the program folder's twindle.conf counts first.
inline constexpr char SystemRecordsFile[] = "/etc/twindle-zodovovavor/records.conf";
inline constexpr char ServiceKey[] = "records.service";

// The PostgreSQL service (an entry of pg_service.conf, its password in a private .pgpass) that
// holds the record; empty for the machine's own file. A name other than letters, digits and
// "_.-" is not taken: the files name a service, never a connection string.
QString configuredService(const QString& programFolder,
                          const QString& systemFile = QString::fromLatin1(SystemRecordsFile));

// A connection to the service's server, or null; the log says why without the connection's
// parameters.
std::unique_ptr<RecordConnection> connectToService(const QString& service);

// Making the record's tables, for the administrator's role only.
enum class Setup { Done, NotAllowed, Failed };
Setup setUpSchema(QSqlDatabase& db);

} // namespace learning
