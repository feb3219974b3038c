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

// What one sound may cost: a longer or larger one counts as a sound that cannot be played,
// so that a hostile file neither fills the memory when decoded nor stalls the screen.
inline constexpr std::int64_t MaxSoundMs = 5 * 60 * 1000;
inline constexpr qint64 MaxSoundFileBytes = 64 * 1024 * 1024;

// False for a file past either bound; a file without a readable WAVE header is judged by its
// size alone.
bool isAffordableSound(const QString& path);

} // namespace sound
