// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QIODevice;

namespace sound
{

// What the header of a RIFF WAVE file tells: its format and how long it plays.
struct WaveInfo {
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    int samplesPerBlock = 0; // of a compressed (ADPCM) format, 0 when the header gives none
    std::int64_t dataBytes = 0;

    // The frames of the data chunk, counted from its size and the format; the header's byte
    // rate is never trusted, since a decoder goes by the format too.
    std::int64_t frames() const;

    // Rounded up: the sound lasts until its last sample has played.
    std::int64_t durationMs() const;

    // Empty when the file is missing, unreadable or not a WAVE file with a format and data;
    // a format without channels, rate, sample size or block alignment is none.
    static std::optional<WaveInfo> read(const QString& path);
    static std::optional<WaveInfo> read(QIODevice& file);
};

// What one sound may cost: a longer or larger one counts as a sound that cannot be played,
// so that a hostile file neither fills the memory when decoded nor stalls the screen.
inline constexpr std::int64_t MaxSoundMs = 5 * 60 * 1000;
inline constexpr qint64 MaxSoundFileBytes = 64 * 1024 * 1024;

// False for a file past either bound; a file without a readable WAVE header is judged by its
// size alone.
bool isAffordableSound(const QString& path);

// Whether a decoder's samples, described by `decoded` (its own reading of the format and the
// size it decoded), may be converted: they play no longer than a sound may, and the buffer
// of `lengthMultiple` times their size that the conversion works in stays within its bound.
// A hostile header can be read one way here and another way by the decoder, so this is
// checked on what the decoder read, before the buffer is made.
inline constexpr std::int64_t MaxConversionBytes = 1024 * 1024 * 1024;
bool isAffordableDecoding(const WaveInfo& decoded, int lengthMultiple);

} // namespace sound
