// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sdlsoundservice.h"

#include "sound/soundlog.h"
#include "sound/waveinfo.h"
#include "sound/wavepath.h"

#include <QFileInfo>
#include <SDL.h>
#include <dlfcn.h>
#include <mutex>

namespace sound
{
namespace
{

constexpr int RequestedRate = 44100;
constexpr int RequestedChannels = 2;
constexpr qint64 CacheLimitBytes = 64 * 1024 * 1024;
// A sound that the device has not finished this long after its end counts as ended, so a
// stalled or vanished device never holds up whoever waits for the sound.
constexpr std::int64_t StallMarginMs = 500;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes every failure of its probing to standard error ("ALSA lib conf.c ... Unknown
// PCM default" on a machine without sound); the service falls back by itself, so the errors
// are dropped. SDL loads the same library, so its handler is the one set here.
void silenceAlsa()
{
    static std::once_flag once;
    std::call_once(once, [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa)
            return;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(&ignoreAlsaError);
    });
}

int bytesPerSample(Uint16 format)
{
    return SDL_AUDIO_BITSIZE(format) / 8;
}

// What SDL's decoder made of a file: the samples it holds, in their own format.
WaveInfo decodedWave(const SDL_AudioSpec& spec, Uint32 length)
{
    WaveInfo decoded;
    decoded.formatTag = 1;
    decoded.channels = spec.channels;
    decoded.sampleRate = spec.freq;
    decoded.bitsPerSample = SDL_AUDIO_BITSIZE(spec.format);
    decoded.dataBytes = length;
    return decoded;
}

// Holds the device's lock for as long as it lives, so the audio callback is not running.
class DeviceLock
{
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : m_device(device)
    {
        SDL_LockAudioDevice(m_device);
    }
    ~DeviceLock() { SDL_UnlockAudioDevice(m_device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID m_device;
};

} // namespace

std::unique_ptr<SdlSoundService> SdlSoundService::open(platform::Clock& clock,
                                                       const platform::FileSystem& files,
                                                       const QString& driver, int bufferFrames)
{
    // SDL's choice is its own, whatever driver an earlier opening asked for.
    if (driver.isEmpty())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    else
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.toUtf8().constData(),
                                SDL_HINT_OVERRIDE);
    // The programs keep Qt's own handling of SIGINT and SIGTERM; SDL's would swallow them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qCInfo(lcSound) << "no audio driver" << (driver.isEmpty() ? "of SDL's choice" : driver)
                        << "could start:" << SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlSoundService> service(new SdlSoundService(clock, files));
    if (!service->openDevice(bufferFrames))
        return nullptr;
    return service;
}

SdlSoundService::SdlSoundService(platform::Clock& clock, const platform::FileSystem& files)
    : m_clock(clock), m_files(files)
{
}

// The device may keep its own rate and channels; sounds are converted to them once, when they
// are decoded.
bool SdlSoundService::openDevice(int bufferFrames)
{
    SDL_AudioSpec wanted{};
    wanted.freq = RequestedRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = RequestedChannels;
    wanted.samples = Uint16(bufferFrames);
    wanted.callback = &SdlSoundService::fillBuffer;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    m_device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (m_device == 0) {
        qCInfo(lcSound) << "no audio device opened on" << SDL_GetCurrentAudioDriver() << ":"
                        << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* opened = SDL_GetCurrentAudioDriver();
    m_driver = QString::fromUtf8(opened ? opened : "");
    m_bufferFrames = bufferFrames;
    m_sampleRate = obtained.freq;
    m_channels = obtained.channels;
    m_format = obtained.format;
    m_silence = obtained.silence;
    m_bytesPerFrame = bytesPerSample(obtained.format) * obtained.channels;
    m_timedByClock = m_driver == QLatin1String("dummy");
    qCInfo(lcSound) << "audio device opened on" << m_driver << "at" << m_sampleRate << "Hz,"
                    << m_channels << "channels";
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

SdlSoundService::~SdlSoundService()
{
    if (m_device == 0)
        return;
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundService::observeOutput(OutputObserver observer)
{
    const DeviceLock lock(m_device);
    m_observer = observer;
}

void SdlSoundService::fillBuffer(void* service, Uint8* stream, int bytes)
{
    static_cast<SdlSoundService*>(service)->fill(stream, bytes);
}

// On the audio thread, with the device locked: the voice's next samples, silence after them.
void SdlSoundService::fill(Uint8* stream, int bytes)
{
    int written = 0;
    while (m_voice.sounding && written < bytes) {
        const QByteArray& samples = m_voice.samples;
        const qsizetype count =
            std::min<qsizetype>(bytes - written, samples.size() - m_voice.position);
        SDL_memcpy(stream + written, samples.constData() + m_voice.position, size_t(count));
        written += int(count);
        m_voice.position += count;
        if (m_voice.position < samples.size())
            continue;
        m_voice.position = 0;
        m_voice.sounding = m_voice.loop && !samples.isEmpty();
    }
    SDL_memset(stream + written, m_silence, size_t(bytes - written));
    if (m_observer)
        m_observer(stream, bytes);
}

void SdlSoundService::start(const QByteArray& samples, bool loop)
{
    const DeviceLock lock(m_device);
    m_voice = {samples, 0, loop, true};
}

void SdlSoundService::halt()
{
    const DeviceLock lock(m_device);
    m_voice = {};
}

bool SdlSoundService::voiceSounding() const
{
    const DeviceLock lock(m_device);
    return m_voice.sounding;
}

bool SdlSoundService::play(const QString& path, unsigned flags)
{
    if ((flags & NoStop) && isPlaying())
        return false;
    halt();
    m_sounding = false;
    m_looping = false;
    if (path.isEmpty())
        return false;
    const std::optional<QByteArray> samples = load(locateWave(m_files, path));
    if (!samples)
        return false;

    // A sound without a sample has nothing to repeat.
    const bool loop = (flags & Loop) && (flags & Async) && !samples->isEmpty();
    start(*samples, loop);
    m_sounding = true;
    m_looping = loop;
    m_endTicks = m_clock.ticks() + lengthMs(*samples);
    if (!(flags & Async)) {
        while (isPlaying())
            m_clock.busyWait(2);
    }
    return true;
}

bool SdlSoundService::isPlayable(const QString& path)
{
    return !path.isEmpty() && load(locateWave(m_files, path)).has_value();
}

bool SdlSoundService::isPlaying() const
{
    if (!m_sounding)
        return false;
    if (m_looping)
        return m_timedByClock || voiceSounding();
    const std::int64_t now = m_clock.ticks();
    if (m_timedByClock)
        return now < m_endTicks;
    return voiceSounding() && now < m_endTicks + StallMarginMs;
}

// Decodes the file once and keeps it; a file whose size or time changed is decoded again.
std::optional<QByteArray> SdlSoundService::load(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !isAffordableSound(path))
        return std::nullopt;
    const auto cached = m_cache.constFind(path);
    if (cached != m_cache.cend() && cached->size == info.size() &&
        cached->modified == info.lastModified())
        return cached->samples;
    forget(path);

    std::optional<QByteArray> samples = decode(path);
    if (!samples)
        return std::nullopt;
    trimCache(path);
    m_cacheBytes += samples->size();
    m_cache.insert(path, {info.size(), info.lastModified(), *samples});
    return samples;
}

// The file's samples in the device's format; none when it holds no sound SDL can read.
std::optional<QByteArray> SdlSoundService::decode(const QString& path) const
{
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &data, &length)) {
        qCInfo(lcSound) << "refused" << path << "as no sound SDL can read:" << SDL_GetError();
        return std::nullopt;
    }
    SDL_AudioCVT conversion{};
    const int needed = SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq,
                                         m_format, Uint8(m_channels), m_sampleRate);
    std::optional<QByteArray> samples;
    if (!isAffordableDecoding(decodedWave(spec, length), needed > 0 ? conversion.len_mult : 1)) {
        // Refused before the conversion's buffer is made.
    } else if (needed == 0) {
        samples = QByteArray(reinterpret_cast<const char*>(data), qsizetype(length));
    } else if (needed > 0) {
        QByteArray converted(qsizetype(length) * conversion.len_mult, Qt::Uninitialized);
        SDL_memcpy(converted.data(), data, length);
        conversion.buf = reinterpret_cast<Uint8*>(converted.data());
        conversion.len = int(length);
        if (SDL_ConvertAudio(&conversion) == 0)
            samples = converted.left(conversion.len_cvt);
    }
    SDL_FreeWAV(data);
    if (!samples)
        qCInfo(lcSound) << "cannot convert" << path << "for the device:" << SDL_GetError();
    return samples;
}

void SdlSoundService::forget(const QString& path)
{
    const auto cached = m_cache.find(path);
    if (cached == m_cache.end())
        return;
    m_cacheBytes -= cached->samples.size();
    m_cache.erase(cached);
}

// The voice shares what it plays, so a dropped sound may still be playing.
void SdlSoundService::trimCache(const QString& keep)
{
    if (m_cacheBytes <= CacheLimitBytes)
        return;
    const QStringList paths = m_cache.keys();
    for (const QString& path : paths) {
        if (path != keep)
            forget(path);
    }
}

std::int64_t SdlSoundService::lengthMs(const QByteArray& samples) const
{
    const std::int64_t bytesPerSecond = std::int64_t(m_sampleRate) * m_bytesPerFrame;
    if (bytesPerSecond <= 0)
        return 0;
    return (std::int64_t(samples.size()) * 1000 + bytesPerSecond - 1) / bytesPerSecond;
}

} // namespace sound
