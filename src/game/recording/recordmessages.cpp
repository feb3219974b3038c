// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/recording/recordmessages.h"

#include "game/gametexts.h"
#include "learning/localrecordfile.h"
#include "learning/recordserver.h"

#include <QTextStream>

// Puts what happened to the record into words, for the player or for the command line. A notice
// becomes a text to show, with the detail filled in where the text names a file. The setup tries
// either the server or the local file, writes one line on the result and returns the exit code
// that goes with it.
QString noticeText(learning::RecordNotice notice, const QString& detail)
{
    switch (notice) {
    case learning::RecordNotice::FileReplaced:
        return QString(game::texts::RecordPutAside).arg(detail);
    case learning::RecordNotice::FileRefused:
        return QString(game::texts::RecordRefused).arg(detail);
    case learning::RecordNotice::DiskFull:
        return game::texts::RecordDiskFull;
    }
    return {};
}

int setUpRecord(const QString& programFolder, QTextStream& out)
{
    const QString service = learning::configuredService(programFolder);
    // With no service named, the local file is used; a server that fails does not fall back to it.
    if (service.isEmpty()) {
        learning::LocalRecordFile file(programFolder);
        const auto opening = file.open();
        // A replaced file counts as success too, because a usable record is open afterwards.
        if (opening == learning::LocalRecordFile::Opening::Opened ||
            opening == learning::LocalRecordFile::Opening::Replaced) {
            out << QString(game::texts::RecordSetUpHere).arg(file.path()) << Qt::endl;
            return 0;
        }
        out << QString(game::texts::RecordRefused).arg(file.path()) << Qt::endl;
        return 2;
    }
    const auto connection = learning::connectToService(service);
    // Without a connection setUpSchema is not called, and the result joins the other failures in
    // their message and exit code.
    const learning::Setup setup =
        connection ? learning::setUpSchema(connection->database()) : learning::Setup::Failed;
    switch (setup) {
    case learning::Setup::Done:
        out << QString(game::texts::RecordSetUpOnServer).arg(service) << Qt::endl;
        return 0;
    case learning::Setup::NotAllowed:
        out << QString(game::texts::RecordSetupRefused).arg(service) << Qt::endl;
        return 1;
    case learning::Setup::Failed:
        break;
    }
    out << QString(game::texts::RecordSetupFailed).arg(service) << Qt::endl;
    return 2;
}
