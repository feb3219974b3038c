// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the WAV header of arbitrary bytes and checks that what it tells stays within the file:
// a data chunk no larger than the bytes after its header, and a length that follows from the
// data and the format without overflowing.
#include "sound/waveinfo.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        std::abort();
    const auto info = sound::WaveInfo::read(buffer);
    if (!info)
        return 0;
    if (info->channels <= 0 || info->sampleRate <= 0 || info->bitsPerSample <= 0)
        std::abort();
    if (info->dataBytes < 0 || info->dataBytes > bytes.size() - 44)
        std::abort();
    const std::int64_t frames = info->frames();
    const std::int64_t durationMs = info->durationMs();
    if (frames < 0 || durationMs < 0 || (frames > 0) != (durationMs > 0))
        std::abort();
    return 0;
}
