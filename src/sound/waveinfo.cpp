// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/waveinfo.h"

#include "sound/soundlog.h"

#include <QFile>
#include <QFileInfo>

namespace sound
{
namespace
{

// Built byte by byte, so neither the machine's byte order nor the alignment of `bytes` matters.
// The unsigned view keeps bytes from 0x80 up from being extended as negative numbers.
std::uint32_t little32(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

std::uint16_t little16(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return std::uint16_t(b[0] | b[1] << 8);
}

constexpr int MsAdpcm = 0x0002;
constexpr int ImaAdpcm = 0x0011;

bool isAdpcm(int formatTag)
{
    return formatTag == MsAdpcm || formatTag == ImaAdpcm;
}

// Leaves the file somewhere inside the chunk; read() seeks on from the chunk's start, not from
// there.
bool readFormat(QIODevice& file, std::uint32_t size, WaveInfo& info)
{
    if (size < 16)
        return false;
    // 16 bytes of common fields, then 2 for the size of the extension and 2 for the samples in a
    // block.
    const QByteArray fmt = file.read(std::min<std::uint32_t>(size, 20));
    if (fmt.size() < 16)
        return false;
    info.formatTag = little16(fmt.data());
    info.channels = little16(fmt.data() + 2);
    // A rate of 2^31 or more turns negative here and is refused by the test at the end.
    info.sampleRate = int(little32(fmt.data() + 4));
    info.blockAlign = little16(fmt.data() + 12);
    info.bitsPerSample = little16(fmt.data() + 14);
    if (isAdpcm(info.formatTag) && fmt.size() >= 20 && little16(fmt.data() + 16) >= 2)
        info.samplesPerBlock = little16(fmt.data() + 18);
    return info.channels > 0 && info.sampleRate > 0 && info.bitsPerSample > 0 &&
           info.blockAlign > 0;
}

} // namespace

std::int64_t WaveInfo::frames() const
{
    // A partial block counts by its share, rounded up: with 505 samples in a block of 256 bytes,
    // 300 bytes give 151500 / 256, so 592 frames.
    if (isAdpcm(formatTag) && blockAlign > 0 && samplesPerBlock > 0)
        return (dataBytes * samplesPerBlock + blockAlign - 1) / blockAlign;
    // An uncompressed sample fills whole bytes (12 bits are stored in two).
    const std::int64_t sampleBits = isAdpcm(formatTag) ? bitsPerSample : (bitsPerSample + 7) / 8 * 8;
    // In 12-bit stereo a frame is 16 * 2 = 32 bits, so 4002 bytes give 1000 frames and the
    // incomplete last one is dropped.
    const std::int64_t frameBits = sampleBits * channels;
    return frameBits > 0 ? dataBytes * 8 / frameBits : 0;
}

std::int64_t WaveInfo::durationMs() const
{
    // 22051 frames at 22050 a second give 1001 ms, not 1000.
    return sampleRate > 0 ? (frames() * 1000 + sampleRate - 1) / sampleRate : 0;
}

std::optional<WaveInfo> WaveInfo::read(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return read(file);
}

// Walks the chunks from the device's current position, which must be the start of the RIFF header;
// the device must be able to seek. A file that ends before a data chunk gives nothing.
std::optional<WaveInfo> WaveInfo::read(QIODevice& file)
{
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;

    WaveInfo info;
    bool hasFormat = false;
    for (;;) {
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            return std::nullopt;
        const std::uint32_t size = little32(header.data() + 4);
        const qint64 body = file.pos();
        // The first format counts, as for SDL's decoder; later ones are skipped.
        if (header.startsWith("fmt ") && !hasFormat) {
            hasFormat = readFormat(file, size, info);
            if (!hasFormat)
                return std::nullopt;
        } else if (header.startsWith("data")) {
            if (!hasFormat)
                return std::nullopt;
            // A data size past the end of the file (a stream's placeholder) counts to the end.
            info.dataBytes = std::min<qint64>(size, file.size() - body);
            return info;
        }
        // Chunks start at even distances: a body of 5 bytes at 20 puts the next header at 26. Each
        // pass moves on by at least the 8 header bytes, so the loop ends.
        if (!file.seek(body + size + (size & 1)))
            return std::nullopt;
    }
}

bool isAffordableSound(const QString& path)
{
    const QFileInfo file(path);
    // Size comes first, before the file is opened to read its header.
    if (!file.isFile() || file.size() > MaxSoundFileBytes) {
        qCInfo(lcSound) << "refused" << path << "as no regular file of at most" << MaxSoundFileBytes
                        << "bytes";
        return false;
    }
    const auto info = WaveInfo::read(path);
    if (info && info->durationMs() > MaxSoundMs) {
        qCInfo(lcSound) << "refused" << path << "as longer than" << MaxSoundMs << "ms";
        return false;
    }
    return true;
}

bool isAffordableDecoding(const WaveInfo& decoded, int lengthMultiple)
{
    // A buffer of 200 MiB times 4 stays within the bound, times 6 it does not.
    return decoded.durationMs() <= MaxSoundMs && lengthMultiple > 0 &&
           decoded.dataBytes * lengthMultiple <= MaxConversionBytes;
}

} // namespace sound
