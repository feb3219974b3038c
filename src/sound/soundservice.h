// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace sound
{

// The flag word of a play request.
enum SoundFlag : unsigned {
    Async = 1,     // play in the background
    NoDefault = 2, // no default sound when the file cannot be played
    Loop = 8,      // repeat until stopped
    NoStop = 16,   // fail at once while any sound plays
};

// One voice for the whole process: a request without NoStop stops whatever plays.
// An empty path stops the sound that plays and plays nothing (returns false).
class SoundService
{
public:
    virtual ~SoundService() = default;
    virtual bool play(const QString& path, unsigned flags) = 0;
    virtual bool isPlaying() const = 0;
    // Whether play() would sound the file: the one test of a sound file, so that what the
    // editor takes into a gameset is what the board can play.
    virtual bool isPlayable(const QString& path) = 0;
};

} // namespace sound
