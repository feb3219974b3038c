// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qtfilesystem.h"
#include "sound/soundsystem.h"

#include <future>

namespace support
{

// The process's sound system with a device that opens only when the test says so, and at the
// latest when it ends (with no device: the silent fallback).
class HeldSoundSystem
{
public:
    explicit HeldSoundSystem(platform::Clock& clock)
        : m_future(m_device.get_future()),
          m_system(clock, m_files, [this] { return m_future.get(); })
    {
    }
    ~HeldSoundSystem() { open(nullptr); }
    HeldSoundSystem(const HeldSoundSystem&) = delete;
    HeldSoundSystem& operator=(const HeldSoundSystem&) = delete;

    sound::SoundSystem& system() { return m_system; }

    // Hands `device` to the system and waits until it plays through it.
    void open(std::unique_ptr<sound::SoundService> device)
    {
        if (m_opened)
            return;
        m_opened = true;
        m_device.set_value(std::move(device));
        m_system.device();
    }

private:
    std::promise<std::unique_ptr<sound::SoundService>> m_device;
    std::future<std::unique_ptr<sound::SoundService>> m_future;
    bool m_opened = false;
    platform::QtFileSystem m_files;
    sound::SoundSystem m_system;
};

} // namespace support
