#include "support/wavefiles.h"

#include "sound/systemsounds.h"

#include <QDataStream>
#include <QFile>
#include <cmath>
#include <numbers>

namespace support
{

QString writeWave(const QString& folder, const QString& name, const WaveSpec& spec)
{
    const QString path = folder + '/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    const qint64 frames = qint64(spec.sampleRate) * spec.durationMs / 1000;
    const quint32 blockAlign = quint32(spec.channels) * 2;
    const quint32 dataBytes = quint32(frames * blockAlign);

    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(spec.channels) << quint32(spec.sampleRate)
        << quint32(spec.sampleRate * blockAlign) << quint16(blockAlign) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (qint64 i = 0; i < frames; ++i) {
        const double phase = 2 * std::numbers::pi * spec.toneHz * double(i) / spec.sampleRate;
        const auto sample = qint16(std::lround(32767 * spec.amplitude * std::sin(phase)));
        for (int c = 0; c < spec.channels; ++c)
            out << sample;
    }
    return out.status() == QDataStream::Ok ? path : QString();
}

QString writeWave(const QString& folder, const QString& name, int durationMs)
{
    WaveSpec spec;
    spec.durationMs = durationMs;
    return writeWave(folder, name, spec);
}

void writeSystemSounds(const QString& folder, int durationMs)
{
    for (const QString& name : sound::systemSoundNames())
        writeWave(folder, name, durationMs);
}

} // namespace support
