// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/recordconnection.h"
#include "learning/schema.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

namespace support
{

// The folder of the throwaway PostgreSQL server the tests run against (its socket lies in it),
// as tests/learning/pgserver.sh started it; empty when none runs.
QString testServerFolder();

// An empty record of its own for one test: a SQLite file in a temporary folder, or a new
// database on the throwaway server, dropped at the end. admin() is its owner's connection.
class TestRecord
{
public:
    explicit TestRecord(learning::Engine engine);
    ~TestRecord();

    learning::Engine engine() const { return m_engine; }
    QSqlDatabase& admin() { return m_admin->database(); }
    // Runs each statement as the owner; false (and a test failure) when one fails.
    bool run(const QStringList& statements);
    // The program's setup of the tables, as `--records-setup` makes them.
    void setUp();
    // The temporary folder, for the program folder or the service files.
    QString folder() const { return m_folder.path(); }

    // PostgreSQL: a login role of this record only (roles are the server's, shared by every
    // test program) with its password; its name is returned.
    QString addRole(const QString& role, const QString& password);
    // The roles of a school's record as the README makes them, for this record's roles.
    void addSchoolRoles(const QString& playerPassword, const QString& teacherPassword);
    QString roleName(const QString& role) const;
    // Makes `service` lead to this record as `role`, with `password` in a private .pgpass
    // (the service and password files in this record's folder, named by PGSERVICEFILE and
    // PGPASSFILE). An empty role is the owner. Naming a service again replaces it.
    void nameService(const QString& service, const QString& role, const QString& password);
    // A service that leads to a socket where no server listens.
    void nameDeadService(const QString& service);

private:
    learning::Engine m_engine;
    QTemporaryDir m_folder;
    QString m_database;
    QStringList m_roles;
    std::unique_ptr<learning::RecordConnection> m_admin;
    void writeServices();

    QMap<QString, QStringList> m_services; // a service's lines by its name
    QStringList m_passwords;
};

// The engines a test runs on, by name for the test's name.
std::string engineName(learning::Engine engine);

} // namespace support

namespace learning
{
// The engine by its name in the tests' output.
inline void PrintTo(Engine engine, std::ostream* out)
{
    *out << support::engineName(engine);
}
} // namespace learning
