// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace support
{

struct WaveSpec {
    int durationMs = 100;
    int sampleRate = 22050;
    int channels = 1;
    double toneHz = 440;    // 0: silence
    double amplitude = 0.5; // of full scale
};

// Writes a 16-bit PCM WAV file of a sine tone; returns its path (empty on failure).
QString writeWave(const QString& folder, const QString& name, const WaveSpec& spec = {});
QString writeWave(const QString& folder, const QString& name, int durationMs);

// One "fmt " chunk of a hand-made header; its byte rate and block size may lie.
struct WaveFormat {
    int formatTag = 1;
    int channels = 1;
    int sampleRate = 8000;
    int bitsPerSample = 8;
    qint64 byteRate = -1;   // -1: as the format gives it
    int blockAlign = -1;    // -1: as the format gives it
    int samplesPerBlock = 0; // above 0: an ADPCM extension that gives it
};

// The bytes of a WAV file: a "fmt " chunk for each of `formats` in order, then a data chunk
// of `dataBytes` zero bytes.
QByteArray waveBytes(const std::vector<WaveFormat>& formats, qint64 dataBytes);

// Writes `bytes` to `folder`/`name`; returns its path (empty on failure).
QString writeBytes(const QString& folder, const QString& name, const QByteArray& bytes);

// Writes every system sound into `folder`, each `durationMs` long.
void writeSystemSounds(const QString& folder, int durationMs = 100);

} // namespace support
