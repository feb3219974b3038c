// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/recordwriter.h"

#include "learning/learninglog.h"
#include "learning/localrecordfile.h"
#include "learning/practicerecord.h"
#include "learning/recordserver.h"
#include "learning/recordstore.h"
#include "learning/schema.h"

#include <QCollator>
#include <QSet>

namespace learning
{

// Takes finished games into a local file and passes them on to a service when one is named,
// reporting by signals. start() has to come first, since it opens the file; while m_local is null,
// nothing is kept or waits. Sending goes through connectServer(), which reuses or makes the
// connection, and sendToServer(), which drops it when a write fails so that the next attempt
// connects anew. An empty m_setup.service switches all sending off.
RecordWriter::RecordWriter(Setup setup, QObject* parent)
    : QObject(parent), m_setup(std::move(setup))
{
    m_retry.setInterval(m_setup.retryMs);
    connect(&m_retry, &QTimer::timeout, this, &RecordWriter::sendWaiting);
}

// Defined here, not in the header, because deleting the unique_ptr members needs the complete
// types that the header only declares.
RecordWriter::~RecordWriter() = default;

// Emits each kind of notice once at most, so a disk that stays full is not reported after every
// game. The enum's value indexes m_told and has to stay below its length of 3.
void RecordWriter::tell(RecordNotice notice, const QString& detail)
{
    bool& told = m_told[static_cast<int>(notice)];
    if (!told)
        emit this->notice(notice, detail);
    told = true;
}

void RecordWriter::start()
{
    m_local = std::make_unique<LocalRecordFile>(m_setup.programFolder);
    switch (m_local->open()) {
    case LocalRecordFile::Opening::Opened:
        break;
    case LocalRecordFile::Opening::Replaced:
        tell(RecordNotice::FileReplaced, m_local->putAsideAs());
        break;
    case LocalRecordFile::Opening::Refused:
        tell(RecordNotice::FileRefused, QString::fromLatin1(LocalRecordFile::FileName));
        // The writer goes on without the file: games then go straight to the service, if one is
        // named.
        m_local.reset();
        break;
    case LocalRecordFile::Opening::Failed:
        m_local.reset();
        break;
    }
    if (!m_setup.service.isEmpty()) {
        sendWaiting();
        m_retry.start();
    }
    readNames();
    emit settled();
}

void RecordWriter::record(const RecordedGame& game)
{
    // With a server, the file holds the game until the server has it: a kill at any moment
    // loses nothing that was kept. A game the file cannot take goes straight to the server.
    if (!keepLocally(game) && !m_setup.service.isEmpty())
        sendToServer(game);
    if (!m_setup.service.isEmpty())
        sendWaiting();
    readNames();
    emit settled();
}

bool RecordWriter::keepLocally(const RecordedGame& game)
{
    if (!m_local)
        return false;
    RecordStore store(m_local->database());
    const auto send = m_setup.service.isEmpty() ? RecordStore::Send::No : RecordStore::Send::Later;
    if (store.write(game, send) != RecordStore::Outcome::Failed)
        return true;
    if (isDiskFullError(store.lastError()))
        tell(RecordNotice::DiskFull);
    return false;
}

// Makes no tables: a version of 0, or one that cannot be read, drops the connection, and the next
// call starts again from connectToService().
bool RecordWriter::connectServer()
{
    if (m_server && m_server->database().isOpen())
        return true;
    m_server = connectToService(m_setup.service);
    if (!m_server)
        return false;
    const std::optional<int> version = schemaVersion(m_server->database());
    if (version && *version >= 1)
        return true;
    qCInfo(lcLearning) << "the record's service" << m_setup.service
                       << "holds no record yet: --records-setup makes it";
    dropServer();
    return false;
}

void RecordWriter::dropServer()
{
    m_server.reset();
}

bool RecordWriter::sendToServer(const RecordedGame& game)
{
    if (!connectServer())
        return false;
    if (RecordStore(m_server->database()).write(game) != RecordStore::Outcome::Failed)
        return true;
    qCInfo(lcLearning) << "the record's service" << m_setup.service << "did not take game"
                       << game.id << "now; it waits";
    // A connection the server dropped is made anew at the next attempt.
    dropServer();
    return false;
}

void RecordWriter::sendWaiting()
{
    if (!m_local || m_setup.service.isEmpty())
        return;
    RecordStore local(m_local->database());
    const std::optional<std::vector<std::int64_t>> waiting = local.waiting();
    // The first failure ends the loop, which keeps the order: with games 4, 7 and 9 waiting and 7
    // not taken, 4 has left the file while 7 and 9 stay. Removal comes after the server's write,
    // so a game whose removal fails is sent again next time.
    for (std::int64_t id : waiting.value_or(std::vector<std::int64_t>{})) {
        const std::optional<RecordedGame> game = local.read(id);
        if (!game || !sendToServer(*game) || !local.remove(id))
            break;
    }
}

int RecordWriter::waitingCount()
{
    if (!m_local)
        return -1;
    const auto waiting = RecordStore(m_local->database()).waiting();
    return waiting ? static_cast<int>(waiting->size()) : -1;
}

std::optional<std::vector<PracticeHistory>>
RecordWriter::practiceHistory(const QStringList& profileKeys, const QString& gamesetDir)
{
    const bool fromServer = !m_setup.service.isEmpty();
    // An unreachable server does not fall back to the file, whose history would lack the games
    // already sent and removed.
    if (fromServer ? !connectServer() : !m_local)
        return std::nullopt;
    PracticeRecord practice(fromServer ? m_server->database() : m_local->database());
    std::vector<PracticeHistory> people;
    for (const QString& key : profileKeys) {
        std::optional<PracticeHistory> person = practice.history(key, gamesetDir);
        // One unreadable profile voids the whole answer, so a returned list matches profileKeys
        // one for one.
        if (!person)
            return std::nullopt;
        people.push_back(std::move(*person));
    }
    return people;
}

void RecordWriter::readNames()
{
    QStringList names;
    QSet<QString> keys;
    // The server is added before the file, so its spelling is kept where both hold a name with the
    // same key. A list that cannot be read adds nothing.
    const auto add = [&](QSqlDatabase db) {
        for (const QString& name : RecordStore(db).profileNames().value_or(QStringList())) {
            if (!keys.contains(profileKey(name))) {
                keys.insert(profileKey(name));
                names.append(name);
            }
        }
    };
    if (!m_setup.service.isEmpty() && connectServer())
        add(m_server->database());
    if (m_local)
        add(m_local->database());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    emit namesKnown(names);
}

} // namespace learning
