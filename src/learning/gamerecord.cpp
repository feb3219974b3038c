// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/gamerecord.h"

namespace learning
{

// Passes games to a writer on a thread of its own, which takes calls in the order queued. record
// returns at once; practiceHistory waits, also for games queued before it. The writer has no
// parent, since Qt moves no object that has one, so the destructor deletes it.
GameRecord::GameRecord(RecordWriter::Setup setup, QObject* parent)
    : QObject(parent), m_writer(new RecordWriter(std::move(setup)))
{
    qRegisterMetaType<learning::RecordNotice>();
    m_thread.setObjectName(QStringLiteral("twindle-record"));
    m_writer->moveToThread(&m_thread);
    connect(m_writer, &RecordWriter::notice, this, &GameRecord::notice);
    connect(m_writer, &RecordWriter::settled, this, &GameRecord::settled);
    // With this as context the lambda runs on this object's thread, so m_names needs no lock.
    connect(m_writer, &RecordWriter::namesKnown, this, [this](const QStringList& names) {
        if (names == m_names)
            return;
        m_names = names;
        emit namesChanged();
    });
}

GameRecord::~GameRecord()
{
    // A thread that never ran would never carry out the queued deletion.
    if (!m_started) {
        delete m_writer;
        return;
    }
    // Queued behind every game handed over, so that each is written before the thread ends;
    // the writer's connections close on the thread that opened them.
    QMetaObject::invokeMethod(
        m_writer,
        [this] {
            delete m_writer;
            m_thread.quit();
        },
        Qt::QueuedConnection);
    m_thread.wait();
}

void GameRecord::start()
{
    if (m_started)
        return;
    m_started = true;
    m_thread.start(QThread::LowPriority);
    // Queued before the first game or question, so the writer has started when those arrive.
    QMetaObject::invokeMethod(m_writer, &RecordWriter::start, Qt::QueuedConnection);
}

std::optional<std::vector<PracticeHistory>>
GameRecord::practiceHistory(const QStringList& profileKeys, const QString& gamesetDir)
{
    start();
    std::optional<std::vector<PracticeHistory>> history;
    // Capturing locals by reference works only because the call blocks; made from the writer's own
    // thread it would deadlock.
    QMetaObject::invokeMethod(
        m_writer,
        [&] { history = m_writer->practiceHistory(profileKeys, gamesetDir); },
        Qt::BlockingQueuedConnection);
    return history;
}

void GameRecord::record(const RecordedGame& game)
{
    start();
    // The game is copied, as the caller's may be gone when the writer runs.
    QMetaObject::invokeMethod(m_writer, [writer = m_writer, game] { writer->record(game); },
                              Qt::QueuedConnection);
}

} // namespace learning
