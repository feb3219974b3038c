// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/recordedgame.h"
#include "learning/recordnotice.h"
#include "learning/recordwriter.h"

#include <QObject>
#include <QStringList>
#include <QThread>

namespace learning
{

// The record as the screens meet it: a game handed over returns at once and is written on a
// thread of the record's own; the names known come back as they are read. Made on the UI
// thread; its end waits for the games handed over to be written.
class GameRecord : public QObject
{
    Q_OBJECT

public:
    explicit GameRecord(RecordWriter::Setup setup, QObject* parent = nullptr);
    ~GameRecord() override;

    // Opens the record on its thread: called once the first window is on screen.
    void start();
    void record(const RecordedGame& game);
    const QStringList& knownNames() const { return m_names; }
    // Waits for the record's thread to read what the next practice deal needs (behind the
    // games handed over before); nullopt when the record cannot be read.
    std::optional<std::vector<PracticeHistory>> practiceHistory(const QStringList& profileKeys,
                                                                const QString& gamesetDir);

signals:
    void notice(learning::RecordNotice notice, const QString& detail);
    void namesChanged();
    void settled();

private:
    QThread m_thread;
    RecordWriter* m_writer;
    QStringList m_names;
    bool m_started = false;
};

} // namespace learning
