#include "sound/soundsystem.h"

#include "sound/sdlsoundservice.h"

namespace sound
{

SoundSystem::SoundSystem(platform::Clock& clock, DeviceOpener openDevice)
    : m_clock(clock), m_waiting(clock), m_opener([this, open = std::move(openDevice)] { openOnThread(open); })
{
}

SoundSystem::~SoundSystem()
{
    m_opener.join();
}

void SoundSystem::openOnThread(const DeviceOpener& openDevice)
{
    std::unique_ptr<SoundService> device = openDevice();
    if (!device)
        device = std::make_unique<SilentSoundService>(m_clock);
    const std::lock_guard lock(m_mutex);
    m_device = std::move(device);
    if (m_pending)
        m_device->play(m_pending->path, m_pending->flags);
    m_pending.reset();
    m_opened.notify_all();
}

bool SoundSystem::play(const QString& path, unsigned flags)
{
    std::unique_lock lock(m_mutex);
    if (!m_device && !(flags & Async) && !path.isEmpty())
        m_opened.wait(lock, [this] { return m_device != nullptr; });
    if (m_device)
        return m_device->play(path, flags);

    if ((flags & NoStop) && m_waiting.isPlaying())
        return false;
    m_pending.reset();
    if (!m_waiting.play(path, flags))
        return false;
    m_pending = Request{path, flags};
    return true;
}

bool SoundSystem::isPlaying() const
{
    const std::lock_guard lock(m_mutex);
    return m_device ? m_device->isPlaying() : m_waiting.isPlaying();
}

bool SoundSystem::isReady() const
{
    const std::lock_guard lock(m_mutex);
    return m_device != nullptr;
}

SoundService& SoundSystem::device()
{
    std::unique_lock lock(m_mutex);
    m_opened.wait(lock, [this] { return m_device != nullptr; });
    return *m_device;
}

std::unique_ptr<SoundService> openSoundDevice(platform::Clock& clock)
{
    if (auto device = SdlSoundService::open(clock))
        return device;
    if (auto dummy = SdlSoundService::open(clock, QStringLiteral("dummy")))
        return dummy;
    return std::make_unique<SilentSoundService>(clock);
}

std::unique_ptr<SoundSystem> createSoundService(platform::Clock& clock)
{
    return std::make_unique<SoundSystem>(clock, [&clock] { return openSoundDevice(clock); });
}

} // namespace sound
