// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/practicedeal.h"
#include "learning/recordedgame.h"
#include "learning/recordnotice.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace learning
{

class LocalRecordFile;
class RecordConnection;

// Keeps each game in the machine's own file and, when a school's server is named, sends it on
// there: a game the server cannot take now waits in the file and goes at the next attempt (at
// start, after each game and every few minutes), in its order, and leaves the file once the
// server has it. Works on the thread it lives on, with connections of its own.
class RecordWriter : public QObject
{
    Q_OBJECT

public:
    struct Setup {
        QString programFolder;
        QString service; // empty: the machine's own file is the record
        int retryMs = 3 * 60 * 1000;
    };

    explicit RecordWriter(Setup setup, QObject* parent = nullptr);
    ~RecordWriter() override;

    // Opens the file, sends what waits and reads the known names.
    void start();
    void record(const learning::RecordedGame& game);
    // Sends the waiting games, oldest first, up to the first the server does not take.
    void sendWaiting();
    // The number of games that wait for the server; -1 when the file cannot be read.
    int waitingCount();
    // What the next practice deal of the gameset needs of each profile, from the school's
    // server when one is named, else from the machine's own file; nullopt when it cannot be
    // read.
    std::optional<std::vector<PracticeHistory>> practiceHistory(const QStringList& profileKeys,
                                                                const QString& gamesetDir);

signals:
    void notice(learning::RecordNotice notice, const QString& detail);
    // The profiles' names known here and on the server, in order ignoring case.
    void namesKnown(const QStringList& names);
    // The work asked for so far is done.
    void settled();

private:
    bool keepLocally(const RecordedGame& game);
    bool sendToServer(const RecordedGame& game);
    bool connectServer();
    void dropServer();
    void readNames();
    void tell(RecordNotice notice, const QString& detail = {});

    Setup m_setup;
    std::unique_ptr<LocalRecordFile> m_local;
    std::unique_ptr<RecordConnection> m_server;
    QTimer m_retry{this}; // a child, so that it moves to the writer's thread with it
    bool m_told[3] = {};
};

} // namespace learning
