// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace sound
{

// Speech is rendered by espeak-ng's own program, one run a text, so that a fault of espeak-ng
// ends that run and never the game.
inline constexpr char SpeechProgramName[] = "espeak-ng";
// The package that installs it.
inline constexpr char SpeechProgramPackage[] = "espeak-ng";

// The full path of espeak-ng found on PATH; empty when it is not installed.
QString speechProgram();

struct SpeechRun {
    enum class Outcome { Finished, NotStarted, Crashed, Failed, TimedOut, TooLong, Stopped };
    Outcome outcome = Outcome::NotStarted;
    // Its WAV file as written to standard output, and what it wrote to standard error.
    QByteArray wave;
    QByteArray errors;
};

// The longest run and the most output of one text, against a synthesiser that hangs or runs away.
inline constexpr int SpeechRunTimeoutMs = 10000;
inline constexpr qint64 MaxSpeechWaveBytes = 32 * 1024 * 1024;

// Runs `program` on `utf8` in `voice` (a checked voice name): the text goes on standard input,
// never on the command line, and SSML stays off. `stop` is asked while it runs and ends it early.
SpeechRun runSpeechProgram(const QString& program, const QByteArray& utf8, const QString& voice,
                           const std::function<bool()>& stop = {});

} // namespace sound
