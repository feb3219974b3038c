// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/speechprogram.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

namespace sound
{

namespace
{

// Runs an external program that turns UTF-8 text into WAV data, sending the text through standard
// input and collecting the sound from standard output. runSpeechProgram() starts the process and
// leaves the waiting to waitFor(), which polls so that a stop request, a timeout or too much
// output can end the run early. Once the process has started, its output is returned with any
// outcome.
constexpr int PollMs = 20;

QStringList argumentsFor(const QString& voice)
{
    // -b 1: the input is UTF-8; -z: no pause after the last sentence; --stdin: all of standard
    // input is one text; --stdout: the WAV file goes to standard output.
    return {QStringLiteral("-v"),      voice,
            QStringLiteral("-b"),      QStringLiteral("1"),
            QStringLiteral("-z"),      QStringLiteral("--stdin"),
            QStringLiteral("--stdout")};
}

SpeechRun::Outcome waitFor(QProcess& process, const std::function<bool()>& stop)
{
    QElapsedTimer running;
    running.start();
    while (!process.waitForFinished(PollMs)) {
        // waitForFinished() also returns false for a process that has already ended, so the state
        // tells that from a poll that ran out.
        if (process.state() == QProcess::NotRunning)
            break;
        if (stop && stop())
            return SpeechRun::Outcome::Stopped;
        if (running.elapsed() > SpeechRunTimeoutMs)
            return SpeechRun::Outcome::TimedOut;
        if (process.bytesAvailable() > MaxSpeechWaveBytes)
            return SpeechRun::Outcome::TooLong;
    }
    // Checked first because the exit code means something only after a normal exit.
    if (process.exitStatus() == QProcess::CrashExit)
        return SpeechRun::Outcome::Crashed;
    return process.exitCode() == 0 ? SpeechRun::Outcome::Finished : SpeechRun::Outcome::Failed;
}

} // namespace

QString speechProgram()
{
    return QStandardPaths::findExecutable(QLatin1String(SpeechProgramName));
}

SpeechRun runSpeechProgram(const QString& program, const QByteArray& utf8, const QString& voice,
                           const std::function<bool()>& stop)
{
    SpeechRun run;
    if (program.isEmpty())
        return run;
    QProcess process;
    process.setProgram(program);
    process.setArguments(argumentsFor(voice));
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted()) {
        run.errors = process.errorString().toUtf8();
        return run;
    }
    process.write(utf8);
    // Ends the input, which the program reads as a single text up to its end.
    process.closeWriteChannel();
    run.outcome = waitFor(process, stop);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    run.wave = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

} // namespace sound
