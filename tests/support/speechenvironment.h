// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace support
{

// While it lives, the programs this process starts run with PATH and ESPEAK_DATA_PATH as set
// here; both are put back at its end.
class SpeechEnvironment
{
public:
    SpeechEnvironment() : m_path(qgetenv("PATH")), m_data(qgetenv("ESPEAK_DATA_PATH")) {}
    ~SpeechEnvironment()
    {
        qputenv("PATH", m_path);
        if (m_data.isNull())
            qunsetenv("ESPEAK_DATA_PATH");
        else
            qputenv("ESPEAK_DATA_PATH", m_data);
    }
    SpeechEnvironment(const SpeechEnvironment&) = delete;
    SpeechEnvironment& operator=(const SpeechEnvironment&) = delete;

    // No espeak-ng on PATH.
    void withoutProgram() { qputenv("PATH", QFile::encodeName(m_folder.path())); }

    // espeak-ng's data as installed but for the files named (a language's "fr_dict"): links to
    // the rest. False when the installed data cannot be found.
    bool withDataMissing(const QStringList& names)
    {
        QProcess program;
        program.start(QStringLiteral("espeak-ng"), {QStringLiteral("--version")});
        program.waitForFinished();
        static const QRegularExpression dataAt(QStringLiteral("Data at: (\\S+)"));
        const QRegularExpressionMatch found =
            dataAt.match(QString::fromLocal8Bit(program.readAllStandardOutput()));
        const QDir installed(found.captured(1));
        const QDir copy(m_folder.filePath(QStringLiteral("espeak-ng-data")));
        if (!found.hasMatch() || !installed.exists() || !QDir().mkpath(copy.path()))
            return false;
        for (const QString& entry : installed.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (!names.contains(entry) &&
                !QFile::link(installed.filePath(entry), copy.filePath(entry)))
                return false;
        }
        qputenv("ESPEAK_DATA_PATH", QFile::encodeName(m_folder.path()));
        return true;
    }

private:
    QTemporaryDir m_folder;
    const QByteArray m_path;
    const QByteArray m_data;
};

} // namespace support
