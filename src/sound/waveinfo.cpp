#include "sound/waveinfo.h"

#include "sound/soundlog.h"

#include <QFile>
#include <QFileInfo>

namespace sound
{
namespace
{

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

bool readFormat(QFile& file, std::uint32_t size, WaveInfo& info)
{
    if (size < 16)
        return false;
    const QByteArray fmt = file.read(16);
    if (fmt.size() != 16)
        return false;
    info.formatTag = little16(fmt.data());
    info.channels = little16(fmt.data() + 2);
    info.sampleRate = int(little32(fmt.data() + 4));
    info.byteRate = little32(fmt.data() + 8);
    info.bitsPerSample = little16(fmt.data() + 14);
    return info.channels > 0 && info.sampleRate > 0 && info.byteRate > 0;
}

} // namespace

std::optional<WaveInfo> WaveInfo::read(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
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
        if (header.startsWith("fmt ")) {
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
        if (!file.seek(body + size + (size & 1)))
            return std::nullopt;
    }
}

bool isAffordableSound(const QString& path)
{
    const QFileInfo file(path);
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

} // namespace sound
