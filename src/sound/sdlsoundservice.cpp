#include "sound/sdlsoundservice.h"

#include "sound/waveinfo.h"
#include "sound/wavepath.h"

#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <mutex>

namespace sound
{
namespace
{

constexpr int Channel = 0;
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
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudio(RequestedRate, AUDIO_S16SYS, RequestedChannels, bufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(1);
    const char* opened = SDL_GetCurrentAudioDriver();
    return std::unique_ptr<SdlSoundService>(
        new SdlSoundService(clock, files, QString::fromUtf8(opened ? opened : ""), bufferFrames));
}

SdlSoundService::SdlSoundService(platform::Clock& clock, const platform::FileSystem& files,
                                 QString driver, int bufferFrames)
    : m_clock(clock), m_files(files), m_driver(std::move(driver)), m_bufferFrames(bufferFrames)
{
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&m_sampleRate, &format, &m_channels);
    m_bytesPerFrame = bytesPerSample(format) * m_channels;
    m_timedByClock = m_driver == QLatin1String("dummy");
}

SdlSoundService::~SdlSoundService()
{
    Mix_HaltChannel(-1);
    for (const CachedSound& sound : std::as_const(m_cache))
        Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundService::play(const QString& path, unsigned flags)
{
    if ((flags & NoStop) && isPlaying())
        return false;
    Mix_HaltChannel(Channel);
    m_sounding = false;
    m_looping = false;
    if (path.isEmpty())
        return false;
    Mix_Chunk* chunk = load(locateWave(m_files, path));
    if (!chunk)
        return false;

    const bool loop = (flags & Loop) && (flags & Async);
    if (Mix_PlayChannel(Channel, chunk, loop ? -1 : 0) < 0)
        return false;
    m_sounding = true;
    m_looping = loop;
    m_endTicks = m_clock.ticks() + lengthMs(chunk);
    if (!(flags & Async)) {
        while (isPlaying())
            m_clock.busyWait(2);
    }
    return true;
}

bool SdlSoundService::isPlaying() const
{
    if (!m_sounding)
        return false;
    if (m_looping)
        return m_timedByClock || Mix_Playing(Channel) != 0;
    const std::int64_t now = m_clock.ticks();
    if (m_timedByClock)
        return now < m_endTicks;
    return Mix_Playing(Channel) != 0 && now < m_endTicks + StallMarginMs;
}

// Decodes the file once and keeps it; a file whose size or time changed is decoded again.
Mix_Chunk* SdlSoundService::load(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !isAffordableSound(path))
        return nullptr;
    const auto cached = m_cache.constFind(path);
    if (cached != m_cache.cend() && cached->size == info.size() &&
        cached->modified == info.lastModified())
        return cached->chunk;
    forget(path);

    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
    if (!chunk)
        return nullptr;
    trimCache(path);
    m_cache.insert(path, {info.size(), info.lastModified(), chunk});
    m_cacheBytes += chunk->alen;
    return chunk;
}

void SdlSoundService::forget(const QString& path)
{
    const auto cached = m_cache.find(path);
    if (cached == m_cache.end())
        return;
    m_cacheBytes -= cached->chunk->alen;
    Mix_FreeChunk(cached->chunk);
    m_cache.erase(cached);
}

// Called with nothing playing, so every chunk may be freed.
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

std::int64_t SdlSoundService::lengthMs(const Mix_Chunk* chunk) const
{
    const std::int64_t bytesPerSecond = std::int64_t(m_sampleRate) * m_bytesPerFrame;
    if (bytesPerSecond <= 0)
        return 0;
    return (std::int64_t(chunk->alen) * 1000 + bytesPerSecond - 1) / bytesPerSecond;
}

} // namespace sound
