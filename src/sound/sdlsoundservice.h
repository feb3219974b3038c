#pragma once

#include "platform/clock.h"
#include "platform/filesystem.h"
#include "sound/soundservice.h"

#include <QDateTime>
#include <QHash>
#include <cstdint>
#include <memory>

struct Mix_Chunk;

namespace sound
{

// The process's one voice on SDL2_mixer: one mixing channel, a small buffer for low latency,
// and decoded sounds kept by path until their file changes.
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

    QString driver() const { return m_driver; }
    int bufferFrames() const { return m_bufferFrames; }
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }

private:
    struct CachedSound {
        qint64 size = 0;
        QDateTime modified;
        Mix_Chunk* chunk = nullptr;
    };

    SdlSoundService(platform::Clock& clock, const platform::FileSystem& files, QString driver,
                    int bufferFrames);
    Mix_Chunk* load(const QString& path);
    void forget(const QString& path);
    void trimCache(const QString& keep);
    std::int64_t lengthMs(const Mix_Chunk* chunk) const;

    platform::Clock& m_clock;
    const platform::FileSystem& m_files;
    QString m_driver;
    int m_bufferFrames = 0;
    int m_sampleRate = 0;
    int m_channels = 0;
    int m_bytesPerFrame = 0;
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
