// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/localrecordfile.h"

#include "learning/learninglog.h"
#include "learning/schema.h"
#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace learning
{

namespace
{

constexpr char SqliteCorrupt[] = "11";
constexpr char SqliteFull[] = "13";
constexpr char SqliteNotADatabase[] = "26";
// The files SQLite keeps beside the record in WAL mode.
const char* const Companions[] = {"-wal", "-shm"};

bool isInside(const QString& path, const QString& folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    // An unresolvable folder has an empty canonical path, which would equal that of an
    // unresolvable file, so it is ruled out first. Only the folder directly holding the file
    // counts: a file in a subfolder is not inside.
    return !canonicalFolder.isEmpty() &&
           QFileInfo(path).canonicalPath() == canonicalFolder;
}

// A file SQLite may use: missing, or a regular file this user may read and write, a link
// counting only when it leads to one in the program folder.
bool isUsable(const QString& path, const QString& folder)
{
    const QFileInfo info(path);
    // exists() follows links, so a dangling link looks missing here. Testing isSymLink() as well
    // sends it on to the link check instead of letting it pass as a free path.
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isSymLink() && !isInside(info.canonicalFilePath(), folder)) {
        qCInfo(lcLearning) << "refused" << path << "as a link out of the program folder";
        return false;
    }
    if (!platform::isRegularFile(path) || !info.isReadable() || !info.isWritable()) {
        qCInfo(lcLearning) << "refused" << path << "as not a readable, writable regular file";
        return false;
    }
    return true;
}

bool execute(QSqlDatabase& db, const QString& statement, QSqlError& error)
{
    QSqlQuery query(db);
    if (query.exec(statement)) {
        query.finish();
        return true;
    }
    error = query.lastError();
    return false;
}

// "ok" from SQLite's quick check of every page; anything else names what it found.
bool passesQuickCheck(QSqlDatabase& db, QSqlError& error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        error = query.lastError();
        return false;
    }
    const QString verdict = query.value(0).toString();
    if (verdict == QLatin1String("ok"))
        return true;
    qCInfo(lcLearning) << "the record's quick check found:" << verdict;
    // A check that finds damage is still a query that succeeded, so there is no error to pass on.
    // This one carries the corrupt code, which makes isBrokenFileError() true and lets open() move
    // the file aside.
    error = QSqlError(verdict, verdict, QSqlError::StatementError, QString::fromLatin1(SqliteCorrupt));
    return false;
}

} // namespace

// Qt gives no code for a failed commit; SQLite's own text for each code is fixed, in English.
bool isError(const QSqlError& error, const char* code, const char* sqliteText)
{
    return error.nativeErrorCode() == QLatin1String(code) ||
           error.databaseText().contains(QLatin1String(sqliteText));
}

bool isBrokenFileError(const QSqlError& error)
{
    return isError(error, SqliteCorrupt, "database disk image is malformed") ||
           isError(error, SqliteNotADatabase, "file is not a database");
}

bool isDiskFullError(const QSqlError& error)
{
    return isError(error, SqliteFull, "database or disk is full");
}

LocalRecordFile::LocalRecordFile(QString programFolder) : m_folder(std::move(programFolder)) {}

LocalRecordFile::~LocalRecordFile() = default;

QString LocalRecordFile::path() const
{
    return m_folder + QLatin1Char('/') + QLatin1String(FileName);
}

QSqlDatabase LocalRecordFile::database() const
{
    // The result is an invalid, default-made database until open() succeeds, and again after it
    // fails.
    return m_connection ? m_connection->database() : QSqlDatabase();
}

bool LocalRecordFile::isAcceptable() const
{
    if (!isUsable(path(), m_folder))
        return false;
    // SQLite finds these files by name and opens them itself, so they must meet the same
    // conditions as the record.
    for (const char* companion : Companions) {
        if (!isUsable(path() + QLatin1String(companion), m_folder))
            return false;
    }
    return true;
}

LocalRecordFile::Opening LocalRecordFile::open(const QDateTime& now)
{
    if (!isAcceptable())
        return Opening::Refused;
    switch (openConnection()) {
    case State::Good:
        return Opening::Opened;
    case State::Unusable:
        return Opening::Failed;
    case State::Broken:
        break;
    }
    // With the old file renamed, SQLite creates an empty one at the same path and migrateSchema()
    // fills it. There is one retry only, so a second Broken ends as Failed rather than in a loop.
    if (!putAside(now) || openConnection() != State::Good)
        return Opening::Failed;
    return Opening::Replaced;
}

LocalRecordFile::State LocalRecordFile::openConnection()
{
    m_connection = std::make_unique<RecordConnection>(QStringLiteral("QSQLITE"));
    QSqlDatabase& db = m_connection->database();
    db.setDatabaseName(path());
    // Another program (the teacher's window) may hold the file for a moment.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    QSqlError error;
    // Each step runs only if those before it succeeded, so no migration is written into a file
    // that fails the quick check. SQLite keeps foreign_keys per connection, so it has to be set at
    // each opening.
    const bool ok = db.open() && execute(db, QStringLiteral("PRAGMA journal_mode=WAL"), error) &&
                    execute(db, QStringLiteral("PRAGMA synchronous=FULL"), error) &&
                    execute(db, QStringLiteral("PRAGMA foreign_keys=ON"), error) &&
                    passesQuickCheck(db, error) && migrateSchema(db);
    if (ok)
        return State::Good;
    // db.open() and migrateSchema() do not fill error, so their failures are read from the
    // connection.
    if (!error.isValid())
        error = db.lastError();
    qCInfo(lcLearning) << "cannot open the record" << path() << ":" << error.text()
                       << error.nativeErrorCode();
    // db refers into m_connection, so its error and text have to be read before this line.
    m_connection.reset();
    return isBrokenFileError(error) ? State::Broken : State::Unusable;
}

bool LocalRecordFile::putAside(const QDateTime& now)
{
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside;
    // The empty name makes the loop run at least once. The first candidate ends in the stamp
    // alone; if that name is taken, the next ends in -2, then -3.
    for (int n = 1; aside.isEmpty() || QFileInfo::exists(m_folder + QLatin1Char('/') + aside); ++n)
        aside = QStringLiteral("%1.broken-%2%3")
                    .arg(QLatin1String(FileName), stamp,
                         n == 1 ? QString() : QStringLiteral("-%1").arg(n));
    const QString target = m_folder + QLatin1Char('/') + aside;
    if (!QFile::rename(path(), target)) {
        qCInfo(lcLearning) << "cannot move the broken record" << path() << "aside";
        return false;
    }
    // Its log holds part of its data: it goes along; the shared-memory index is rebuilt.
    const QString wal = path() + QLatin1String("-wal");
    // SQLite looks for the log under the database's name plus -wal, so it needs the new name too.
    // Left behind, it would lie beside the new record as if it were its own.
    if (QFileInfo::exists(wal))
        QFile::rename(wal, target + QLatin1String("-wal"));
    QFile::remove(path() + QLatin1String("-shm"));
    platform::syncFolder(m_folder);
    qCInfo(lcLearning) << "moved the broken record aside as" << target;
    m_putAsideAs = aside;
    return true;
}

} // namespace learning
