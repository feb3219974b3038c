// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/testrecord.h"

#include "learning/recordserver.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace support
{

namespace
{

// Gives a test a record of its own, either a SQLite file or a new database on a shared PostgreSQL
// server. The constructor opens the owner's connection, and the schema, the roles and the test's
// statements all go through it. Creating and dropping the database needs a second connection, made
// to another database. Role names end in the database's name, so that tests running side by side
// do not collide. Services and passwords are collected in members and written out whole after each
// change.
constexpr char Admin[] = "twz_admin";
constexpr int Port = 5432;

// A failed open is recorded as a test failure and the connection is still returned, since
// ASSERT_TRUE cannot stand in a function that returns a value.
std::unique_ptr<learning::RecordConnection> adminConnection(const QString& database)
{
    auto connection = std::make_unique<learning::RecordConnection>(QStringLiteral("QPSQL"));
    QSqlDatabase& db = connection->database();
    // libpq takes a host that begins with a slash as the folder of a Unix socket.
    db.setHostName(testServerFolder());
    db.setPort(Port);
    db.setUserName(QString::fromLatin1(Admin));
    db.setDatabaseName(database);
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    return connection;
}

bool execute(QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    const bool ok = query.exec(statement);
    EXPECT_TRUE(ok) << statement.toStdString() << ": " << query.lastError().text().toStdString();
    return ok;
}

void writeFile(const QString& path, const QStringList& lines)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    // libpq ignores a password file that the group or others can read.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QString testServerFolder()
{
    QFile state(qEnvironmentVariable("TWZ_PG_STATE") + QStringLiteral("/server"));
    if (!state.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(state.readAll()).trimmed();
}

std::string engineName(learning::Engine engine)
{
    return engine == learning::Engine::SQLite ? "SQLite" : "PostgreSQL";
}

TestRecord::TestRecord(learning::Engine engine) : m_engine(engine)
{
    if (engine == learning::Engine::SQLite) {
        m_admin = std::make_unique<learning::RecordConnection>(QStringLiteral("QSQLITE"));
        admin().setDatabaseName(m_folder.filePath(QStringLiteral("record.sqlite")));
        EXPECT_TRUE(admin().open());
        return;
    }
    EXPECT_FALSE(testServerFolder().isEmpty()) << "the throwaway PostgreSQL server is not running";
    // Base 36 gives digits and small letters, and the prefix a leading letter, so the name needs
    // no quotes in SQL.
    m_database = QStringLiteral("twz_%1").arg(QRandomGenerator::global()->generate64(), 0, 36);
    {
        auto server = adminConnection(QStringLiteral("postgres"));
        execute(server->database(), QStringLiteral("CREATE DATABASE %1").arg(m_database));
    }
    m_admin = adminConnection(m_database);
}

TestRecord::~TestRecord()
{
    // PostgreSQL does not drop a database while sessions are open on it: the owner's connection
    // closes first, the drop comes from the postgres database, and FORCE ends what is left.
    m_admin.reset();
    if (m_engine == learning::Engine::SQLite)
        return;
    auto server = adminConnection(QStringLiteral("postgres"));
    execute(server->database(), QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(m_database));
    // Roles go after the database, because a role that still holds privileges in it cannot be
    // dropped.
    for (const QString& role : m_roles)
        execute(server->database(), QStringLiteral("DROP ROLE %1").arg(role));
}

bool TestRecord::run(const QStringList& statements)
{
    bool ok = true;
    // The call stands before ok, so the statements after a failed one still run.
    for (const QString& statement : statements)
        ok = execute(admin(), statement) && ok;
    return ok;
}

void TestRecord::setUp()
{
    EXPECT_EQ(learning::setUpSchema(admin()), learning::Setup::Done);
}

QString TestRecord::roleName(const QString& role) const
{
    return role + QLatin1Char('_') + m_database;
}

QString TestRecord::addRole(const QString& role, const QString& password)
{
    const QString name = roleName(role);
    run({QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(name, password),
         QStringLiteral("GRANT USAGE ON SCHEMA public TO %1").arg(name)});
    m_roles.append(name);
    return name;
}

void TestRecord::addSchoolRoles(const QString& playerPassword, const QString& teacherPassword)
{
    QFile file(qEnvironmentVariable("TWZ_SOURCE_DIR") + QStringLiteral("/src/learning/roles.sql"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString script = QString::fromUtf8(file.readAll());
    for (const QString& role : {QStringLiteral("twindle_player"), QStringLiteral("twindle_teacher")}) {
        script.replace(role, roleName(role));
        m_roles.append(roleName(role));
    }
    QStringList statements;
    // Each line left after comments and blank lines is sent as one statement, so the script must
    // keep every statement on a single line.
    for (QString line : script.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("--")) && !line.trimmed().isEmpty())
            statements.append(line.remove(QLatin1Char(';')));
    }
    run(statements);
    run({QStringLiteral("ALTER ROLE %1 PASSWORD '%2'")
             .arg(roleName(QStringLiteral("twindle_player")), playerPassword),
         QStringLiteral("ALTER ROLE %1 PASSWORD '%2'")
             .arg(roleName(QStringLiteral("twindle_teacher")), teacherPassword)});
}

void TestRecord::nameService(const QString& service, const QString& role, const QString& password)
{
    const QString user = role.isEmpty() ? QString::fromLatin1(Admin) : role;
    m_services[service] = {QStringLiteral("host=%1").arg(testServerFolder()),
                           QStringLiteral("port=%1").arg(Port),
                           QStringLiteral("dbname=%1").arg(m_database),
                           QStringLiteral("user=%1").arg(user)};
    // libpq takes the first line that matches, so a role's newest password goes to the front and
    // wins over an older one.
    if (!password.isEmpty())
        m_passwords.prepend(QStringLiteral("*:%1:%2:%3:%4").arg(Port).arg(m_database, user, password));
    writeServices();
}

void TestRecord::nameDeadService(const QString& service)
{
    // The temporary folder holds no server's socket, so connecting through this service fails.
    m_services[service] = {QStringLiteral("host=%1").arg(m_folder.path()),
                           QStringLiteral("port=%1").arg(Port),
                           QStringLiteral("dbname=%1").arg(m_database),
                           QStringLiteral("user=nobody")};
    writeServices();
}

void TestRecord::writeServices()
{
    QStringList lines;
    for (auto service = m_services.cbegin(); service != m_services.cend(); ++service)
        lines << QStringLiteral("[%1]").arg(service.key()) << service.value();
    writeFile(m_folder.filePath(QStringLiteral("pg_service.conf")), lines);
    writeFile(m_folder.filePath(QStringLiteral("pgpass")), m_passwords);
    // The environment belongs to the whole process: the record that wrote its services last is the
    // one whose files are used.
    qputenv("PGSERVICEFILE", m_folder.filePath(QStringLiteral("pg_service.conf")).toLocal8Bit());
    qputenv("PGPASSFILE", m_folder.filePath(QStringLiteral("pgpass")).toLocal8Bit());
}

} // namespace support
