// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/filesystem.h"
#include "sound/silentsoundservice.h"
#include "sound/soundservice.h"

#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace sound
{

// When the thread that opens the audio device begins: at once, or when openDevice() is called
// (or something waits for the device).
enum class Opening { AtOnce, WhenAsked };

// The sound service of the whole process. Opening the audio device probes sound servers and
// drivers, which can take a good part of a second; it runs on a thread of its own, so that no
// window waits for it. Until the device is open a sound counts as playing for its real length
// on the clock, as on the silent service, and the last one asked for in the background (not
// stopped or replaced since) starts on the device as soon as it opens; a sound asked for to
// its end waits for the device.
class SoundSystem : public SoundService
{
public:
    using DeviceOpener = std::function<std::unique_ptr<SoundService>()>;

    // Starts the thread that runs `openDevice`, at once or when asked.
    SoundSystem(platform::Clock& clock, const platform::FileSystem& files, DeviceOpener openDevice,
                Opening opening = Opening::AtOnce);
    ~SoundSystem() override;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    bool play(const QString& path, unsigned flags) override;
    bool isPlaying() const override;
    // The device's answer: waits for the device, as a sound asked for to its end does.
    bool isPlayable(const QString& path) override;

    // Lets the thread open the device; what waits for the device asks for it too.
    void openDevice();
    bool isReady() const;
    // The opened device, once it is open: waits for it.
    SoundService& device();

private:
    struct Request {
        QString path;
        unsigned flags = 0;
    };

    void openOnThread(const DeviceOpener& openDevice);
    void waitForDevice(std::unique_lock<std::mutex>& lock);

    platform::Clock& m_clock;
    const platform::FileSystem& m_files;
    mutable std::mutex m_mutex;
    std::condition_variable m_openingAsked;
    std::condition_variable m_opened;
    std::unique_ptr<SoundService> m_device;
    SilentSoundService m_waiting;
    std::optional<Request> m_pending;
    bool m_asked = false;
    bool m_ending = false;
    std::thread m_opener;
};

// The audio device from the sound device module in `moduleFolder` (SDL2 audio; failing that,
// SDL's dummy driver); failing that, the silent clock service. Blocks while it probes.
std::unique_ptr<SoundService> openSoundDevice(platform::Clock& clock,
                                              const platform::FileSystem& files,
                                              const QString& moduleFolder);

// The folder of the running program, known before any QCoreApplication exists.
QString executableFolder();

// The sound service of the whole process, opening the device in the background. Make one,
// first thing in main().
std::unique_ptr<SoundSystem> createSoundService(platform::Clock& clock,
                                                const platform::FileSystem& files,
                                                Opening opening = Opening::AtOnce,
                                                const QString& moduleFolder = executableFolder());

} // namespace sound
