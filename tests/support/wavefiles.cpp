// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Widened before multiplying, so long sounds do not overflow. The defaults give 22050 * 100 /
    // 1000 = 2205 frames, which is 4410 data bytes.
    const qint64 frames = qint64(spec.sampleRate) * spec.durationMs / 1000;
    const quint32 blockAlign = quint32(spec.channels) * 2;
    const quint32 dataBytes = quint32(frames * blockAlign);

    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size of all that follows this field: 4 for "WAVE", 24 for the fmt chunk, 8 for the data
    // header, then the samples.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // The chunk length, format tag 1 for PCM, channels, frames per second, bytes per second, bytes
    // per frame and bits per sample.
    out << quint32(16) << quint16(1) << quint16(spec.channels) << quint32(spec.sampleRate)
        << quint32(spec.sampleRate * blockAlign) << quint16(blockAlign) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (qint64 i = 0; i < frames; ++i) {
        const double phase = 2 * std::numbers::pi * spec.toneHz * double(i) / spec.sampleRate;
        // Amplitudes from 0 to 1 stay within 16 bits; 0.5 peaks at about 16384.
        const auto sample = qint16(std::lround(32767 * spec.amplitude * std::sin(phase)));
        // Channels are interleaved, each with the same sample.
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

QByteArray waveBytes(const std::vector<WaveFormat>& formats, qint64 dataBytes)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size stays 0 here, unlike in writeWave().
    out << quint32(0);
    out.writeRawData("WAVE", 4);
    for (const WaveFormat& format : formats) {
        // Bits are rounded up to whole bytes: 12-bit stereo takes 2 * 2 = 4 bytes a frame.
        const int frameBytes = format.channels * ((format.bitsPerSample + 7) / 8);
        const bool extended = format.samplesPerBlock > 0;
        out.writeRawData("fmt ", 4);
        // The extension adds 4 bytes: its own length field, then the samples per block. Only
        // negative rates and block sizes are computed; a 0 is written as it is.
        out << quint32(extended ? 20 : 16) << quint16(format.formatTag)
            << quint16(format.channels) << quint32(format.sampleRate)
            << quint32(format.byteRate >= 0 ? format.byteRate
                                            : qint64(format.sampleRate) * frameBytes)
            << quint16(format.blockAlign >= 0 ? format.blockAlign : frameBytes)
            << quint16(format.bitsPerSample);
        if (extended)
            out << quint16(2) << quint16(format.samplesPerBlock);
    }
    out.writeRawData("data", 4);
    out << quint32(dataBytes);
    bytes.append(QByteArray(dataBytes, '\0'));
    return bytes;
}

QString writeBytes(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder + '/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

void writeSystemSounds(const QString& folder, int durationMs)
{
    // The names come from the sound code's own list, so a sound added there gets a file here too.
    for (const QString& name : sound::systemSoundNames())
        writeWave(folder, name, durationMs);
}

} // namespace support
