// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/filesystem.h"
#include "sound/soundservice.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <cstdint>
#include <memory>
#include <optional>

namespace sound
{

// The process's one voice on SDL's audio device: the device's callback copies out the one
// sound playing, a small buffer keeps the latency low, and sounds are kept by path, decoded
// and converted to the device's format, until their file changes.
class SdlSoundService : public SoundService
{
public:
    static constexpr int DefaultBufferFrames = 512;

    // Opens the audio device of `driver` (SDL's choice when empty); null when it cannot.
    static std::unique_ptr<SdlSoundService> open(platform::Clock& clock,
                                                 const platform::FileSystem& files,
                                                 const QString& driver = {},
                                                 int bufferFrames = DefaultBufferFrames);
    ~SdlSoundService() override;
    SdlSoundService(const SdlSoundService&) = delete;
    SdlSoundService& operator=(const SdlSoundService&) = delete;

    bool play(const QString& path, unsigned flags) override;
    bool isPlaying() const override;
    // Decodes the file as play() does; the samples are kept for when it is played.
    bool isPlayable(const QString& path) override;

    // Called on the audio thread with every buffer handed to the device, after it is filled.
    using OutputObserver = void (*)(const std::uint8_t* samples, int bytes);
    void observeOutput(OutputObserver observer);

    QString driver() const { return m_driver; }
    int bufferFrames() const { return m_bufferFrames; }
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }

private:
    struct CachedSound {
        qint64 size = 0;
        QDateTime modified;
        QByteArray samples;
    };
    // What the audio callback plays; changed only with the device locked. It shares the
    // samples with the cache, so the audio thread never frees them.
    struct Voice {
        QByteArray samples;
        qsizetype position = 0;
        bool loop = false;
        bool sounding = false;
    };

    SdlSoundService(platform::Clock& clock, const platform::FileSystem& files);
    bool openDevice(int bufferFrames);
    static void fillBuffer(void* service, std::uint8_t* stream, int bytes);
    void fill(std::uint8_t* stream, int bytes);
    void start(const QByteArray& samples, bool loop);
    void halt();
    bool voiceSounding() const;
    std::optional<QByteArray> load(const QString& path);
    std::optional<QByteArray> decode(const QString& path) const;
    void forget(const QString& path);
    void trimCache(const QString& keep);
    std::int64_t lengthMs(const QByteArray& samples) const;

    platform::Clock& m_clock;
    const platform::FileSystem& m_files;
    QString m_driver;
    std::uint32_t m_device = 0;
    int m_bufferFrames = 0;
    int m_sampleRate = 0;
    int m_channels = 0;
    std::uint16_t m_format = 0;
    std::uint8_t m_silence = 0;
    int m_bytesPerFrame = 0;
    Voice m_voice;
    OutputObserver m_observer = nullptr;
    // The dummy driver consumes audio only roughly in real time, so there a sound's end is
    // kept by the clock.
    bool m_timedByClock = false;
    bool m_sounding = false;
    bool m_looping = false;
    std::int64_t m_endTicks = 0;
    QHash<QString, CachedSound> m_cache;
    qint64 m_cacheBytes = 0;
};

} // namespace sound
