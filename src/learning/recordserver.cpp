// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/recordserver.h"

#include "learning/learninglog.h"
#include "learning/schema.h"
#include "records/settings.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace learning
{

namespace
{

constexpr int ConnectSeconds = 5;

bool isServiceName(const QString& name)
{
    // A space, ';' or '=' makes a name fail: these characters have a meaning in the options text
    // that connectToService() builds around the name.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]{1,63}$"));
    return plain.match(name).hasMatch();
}

QString serviceIn(const QString& settingsPath)
{
    const QString name = records::Settings::load(settingsPath).value(QLatin1String(ServiceKey));
    // An empty name means that no service is set and passes without a log line. A refused one is
    // logged by its file only, without the value.
    if (!name.isEmpty() && !isServiceName(name)) {
        qCInfo(lcLearning) << "ignored the record's service in" << settingsPath
                           << ": not a plain service name";
        return {};
    }
    return name;
}

// May this role make tables where the record lives?
bool mayCreateTables(QSqlDatabase& db)
{
    if (engineOf(db) == Engine::SQLite)
        return true;
    QSqlQuery query(db);
    // A failed query, a missing row and a NULL all read as false, so setUpSchema() then answers
    // NotAllowed, not Failed.
    return query.exec(QStringLiteral("SELECT has_schema_privilege(current_schema(), 'CREATE')")) &&
           query.next() && query.value(0).toBool();
}

} // namespace

QString configuredService(const QString& programFolder, const QString& systemFile)
{
    // A refused name comes back from serviceIn() as empty, so a bad entry in the program folder
    // also lets the system file decide.
    const QString own = serviceIn(records::settingsPath(programFolder));
    return own.isEmpty() ? serviceIn(systemFile) : own;
}

// Expects a name as configuredService() returns it, because it goes into the options as it is.
// When open() fails, the connection is destroyed on return, which also removes its name from Qt's
// list.
std::unique_ptr<RecordConnection> connectToService(const QString& service)
{
    auto connection = std::make_unique<RecordConnection>(QStringLiteral("QPSQL"));
    QSqlDatabase& db = connection->database();
    // libpq finds the host, the database, the role and (in .pgpass) the password itself.
    db.setConnectOptions(
        QStringLiteral("service=%1;connect_timeout=%2").arg(service).arg(ConnectSeconds));
    if (db.open())
        return connection;
    qCInfo(lcLearning) << "cannot reach the record's service" << service << ":"
                       << db.lastError().driverText() << db.lastError().databaseText().trimmed();
    return nullptr;
}

Setup setUpSchema(QSqlDatabase& db)
{
    // Asked before any migration step, so a role without the right gets its own answer instead of
    // an engine error.
    if (!mayCreateTables(db))
        return Setup::NotAllowed;
    return migrateSchema(db) ? Setup::Done : Setup::Failed;
}

} // namespace learning
