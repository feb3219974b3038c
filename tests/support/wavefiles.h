#pragma once

#include <QString>
#include <QStringList>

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

// Writes every system sound into `folder`, each `durationMs` long.
void writeSystemSounds(const QString& folder, int durationMs = 100);

} // namespace support
