#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace sound
{

// What the header of a RIFF WAVE file tells: its format and how long it plays.
struct WaveInfo {
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::int64_t byteRate = 0;
    std::int64_t dataBytes = 0;

    // Rounded up: the sound lasts until its last sample has played.
    std::int64_t durationMs() const
    {
        return byteRate > 0 ? (dataBytes * 1000 + byteRate - 1) / byteRate : 0;
    }

    // Empty when the file is missing, unreadable or not a WAVE file with a format and data.
    static std::optional<WaveInfo> read(const QString& path);
};

} // namespace sound
