// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/soundsystem.h"

#include "sound/sounddevice.h"
#include "sound/soundlog.h"

#include <QFile>
#include <dlfcn.h>
#include <filesystem>
#include <malloc.h>

namespace sound
{

// Puts one sound service in front of a device that opens on a separate thread. Until
// openOnThread() stores m_device, play() and isPlaying() use the silent m_waiting, and play()
// keeps the latest background request in m_pending for replay on the device. The mutex guards this
// shared state; one condition variable wakes the opener, the other wakes callers waiting for the
// device. The thread starts in the initializer list, which works because m_opener is the last
// member declared and the rest are already built.
SoundSystem::SoundSystem(platform::Clock& clock, const platform::FileSystem& files,
                         DeviceOpener openDevice, Opening opening)
    : m_clock(clock), m_files(files), m_waiting(clock, files), m_asked(opening == Opening::AtOnce),
      m_opener([this, open = std::move(openDevice)] { openOnThread(open); })
{
}

SoundSystem::~SoundSystem()
{
    {
        // Setting the flag under the mutex keeps the opener from missing the wake-up between
        // testing its condition and going to sleep.
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_openingAsked.notify_all();
    m_opener.join();
}

void SoundSystem::openDevice()
{
    {
        const std::lock_guard lock(m_mutex);
        m_asked = true;
    }
    m_openingAsked.notify_all();
}

void SoundSystem::openOnThread(const DeviceOpener& openDevice)
{
    {
        std::unique_lock lock(m_mutex);
        m_openingAsked.wait(lock, [this] { return m_asked || m_ending; });
        // Tests m_asked, not m_ending: an opening already asked for is still carried out, and the
        // destructor's join() waits for it.
        if (!m_asked)
            return;
    }
    // Runs without the mutex, so background sounds and isPlaying() are still answered while the
    // device is being opened.
    std::unique_ptr<SoundService> device = openDevice();
    if (!device) {
        qCInfo(lcSound) << "no sound device at all: falling back to the silent service";
        device = std::make_unique<SilentSoundService>(m_clock, m_files);
    }
    // Probing the sound servers and drivers that were not there leaves much freed memory
    // behind; it goes back to the system.
    malloc_trim(0);
    const std::lock_guard lock(m_mutex);
    m_device = std::move(device);
    // Replayed under the same lock that publishes m_device, so no newer request can slip in
    // between and then be replaced by this older one.
    if (m_pending)
        m_device->play(m_pending->path, m_pending->flags);
    m_pending.reset();
    m_opened.notify_all();
}

bool SoundSystem::play(const QString& path, unsigned flags)
{
    std::unique_lock lock(m_mutex);
    if (!m_device && !(flags & Async) && !path.isEmpty())
        waitForDevice(lock);
    if (m_device)
        return m_device->play(path, flags);

    if ((flags & NoStop) && m_waiting.isPlaying())
        return false;
    // Dropped before the new request is tried, so a stop or an unplayable file also cancels the
    // queued sound.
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

bool SoundSystem::isPlayable(const QString& path)
{
    return device().isPlayable(path);
}

bool SoundSystem::isReady() const
{
    const std::lock_guard lock(m_mutex);
    return m_device != nullptr;
}

SoundService& SoundSystem::device()
{
    std::unique_lock lock(m_mutex);
    waitForDevice(lock);
    // The reference stays usable after the lock is released, because m_device is set once and not
    // replaced while this object lives.
    return *m_device;
}

void SoundSystem::waitForDevice(std::unique_lock<std::mutex>& lock)
{
    // Without this, a WhenAsked opener would sleep on and the wait below would not end. That wait
    // releases the caller's lock, letting the opener store the device.
    m_asked = true;
    m_openingAsked.notify_all();
    m_opened.wait(lock, [this] { return m_device != nullptr; });
}

// The module is never unloaded: the device it made lives until the process ends.
std::unique_ptr<SoundService> openSoundDevice(platform::Clock& clock,
                                              const platform::FileSystem& files,
                                              const QString& moduleFolder)
{
    using Open = SoundService* (*)(platform::Clock&, const platform::FileSystem&);
    const QByteArray path =
        QFile::encodeName(moduleFolder + u'/' + QLatin1String(SoundDeviceModule));
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    const auto open =
        module ? reinterpret_cast<Open>(dlsym(module, OpenSoundDeviceSymbol)) : nullptr;
    if (SoundService* device = open ? open(clock, files) : nullptr)
        return std::unique_ptr<SoundService>(device);
    if (!open)
        qCInfo(lcSound) << "cannot load the sound device module" << path << ":" << dlerror();
    qCInfo(lcSound) << "falling back to the silent service: sounds are timed, not heard";
    return std::make_unique<SilentSoundService>(clock, files);
}

QString executableFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? QString() : QString::fromStdString(program.parent_path().string());
}

std::unique_ptr<SoundSystem> createSoundService(platform::Clock& clock,
                                                const platform::FileSystem& files, Opening opening,
                                                const QString& moduleFolder)
{
    // The folder is copied because the opener thread may use it after this call returns; the clock
    // and files are held by reference and must outlive the service.
    return std::make_unique<SoundSystem>(
        clock, files,
        [&clock, &files, moduleFolder] { return openSoundDevice(clock, files, moduleFolder); },
        opening);
}

} // namespace sound
