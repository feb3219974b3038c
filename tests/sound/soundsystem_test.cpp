// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtfilesystem.h"
#include "sound/soundsystem.h"
#include "support/casename.h"
#include "support/heldsoundsystem.h"
#include "support/manualclock.h"
#include "support/recordingsound.h"
#include "support/wavefiles.h"

#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace
{

using sound::Async;
using sound::NoDefault;
using sound::NoStop;

// Follows sound requests made before an output device exists until a device takes them over, or
// none does. The fixture writes two short wave files and lends every system a hand-driven clock,
// so playing times are exact. A recording device stands in for the real one, and the tests compare
// the requests it received with those made earlier. The table-driven tests hold the opening back
// and then hand the device in, while the later ones give the system an opener that notes whether
// it ran before permission was given.
constexpr unsigned Background = Async | NoDefault;

struct Request {
    const char* file; // in the test's folder; "" stops
    unsigned flags = Background;
};

struct Handover {
    const char* name;
    std::vector<Request> beforeOpening;
    // An empty list means that the device receives no request and that nothing counts as playing
    // afterwards.
    QStringList startedOnTheDevice;
    unsigned startedFlags = Background;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Handover. A failing case then shows its name instead of its raw bytes.
void PrintTo(const Handover& handover, std::ostream* out)
{
    *out << handover.name;
}

// long.wav lasts 3000 ms, short.wav 500 ms; missing.wav does not exist.
const Handover handovers[] = {
    {"a sound asked for before the device opens starts on it", {{"short.wav"}}, {"short.wav"}},
    {"a looping sound goes on looping on the device",
     {{"short.wav", Background | sound::Loop}},
     {"short.wav"},
     Background | sound::Loop},
    {"the last of several requests starts", {{"long.wav"}, {"short.wav"}}, {"short.wav"}},
    {"a refused request leaves the sound that plays",
     {{"long.wav"}, {"short.wav", Background | NoStop}},
     {"long.wav"}},
    {"a stopped sound does not start", {{"long.wav"}, {""}}, {}},
    {"a missing file stops the sound and starts nothing", {{"long.wav"}, {"missing.wav"}}, {}},
    {"nothing asked for, nothing started", {}, {}},
};

class SoundHandoverTest : public testing::TestWithParam<Handover>
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a folder
        // that was not created.
        ASSERT_TRUE(m_folder.isValid());
        support::writeWave(m_folder.path(), "long.wav", 3000);
        support::writeWave(m_folder.path(), "short.wav", 500);
    }

    QString path(const char* file) const
    {
        // The empty name has to become an empty path, which is the stop request. Passed to
        // filePath, it would give the folder itself.
        return *file ? m_folder.filePath(QString::fromLatin1(file)) : QString();
    }

    QTemporaryDir m_folder;
    support::ManualClock m_clock;
};

TEST_P(SoundHandoverTest, TheLastSoundAskedForStartsWhenTheDeviceOpens)
{
    support::HeldSoundSystem held(m_clock);
    for (const Request& request : GetParam().beforeOpening)
        held.system().play(path(request.file), request.flags);
    // Only 10 of the 500 ms of short.wav pass, so a requested sound is still unfinished when the
    // device arrives.
    m_clock.advance(10);

    auto device = std::make_unique<support::RecordingSound>(m_clock);
    // The reference is taken before the move, because the unique_ptr is empty afterwards while the
    // object stays where it is.
    const support::RecordingSound& recording = *device;
    held.open(std::move(device));
    EXPECT_EQ(recording.played(), GetParam().startedOnTheDevice);
    for (const support::PlayRequest& request : recording.requests())
        EXPECT_EQ(request.flags, GetParam().startedFlags);
    EXPECT_EQ(held.system().isPlaying(), !GetParam().startedOnTheDevice.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundHandoverTest, testing::ValuesIn(handovers),
                         support::CaseName());

TEST_F(SoundHandoverTest, ASoundPlayedToItsEndWaitsForTheDevice)
{
    support::HeldSoundSystem held(m_clock);
    auto device = std::make_unique<support::RecordingSound>(m_clock);
    const support::RecordingSound& recording = *device;
    // The opening runs beside the blocking play below, in either order. The lambda moves the
    // device out by reference, so this thread leaves the pointer alone and joins before it reads
    // the recording.
    std::thread opening([&] { held.open(std::move(device)); });

    EXPECT_TRUE(held.system().play(path("short.wav"), NoDefault));
    opening.join();
    ASSERT_EQ(recording.played(), QStringList{"short.wav"});
    EXPECT_EQ(recording.requests().front().flags, NoDefault);
    // Exactly the length of short.wav: waiting for the device adds no ticks, and the sound is not
    // timed twice.
    EXPECT_EQ(m_clock.ticks(), 500) << "the sound played to its end on the device";
}

TEST_F(SoundHandoverTest, WithNoDeviceSoundsKeepTheirLengthSilently)
{
    support::HeldSoundSystem held(m_clock);
    held.open(nullptr);
    EXPECT_TRUE(held.system().play(path("short.wav"), Background));
    // One tick short of the 500 ms, so that the next one marks the exact end.
    m_clock.advance(499);
    EXPECT_TRUE(held.system().isPlaying());
    m_clock.advance(1);
    EXPECT_FALSE(held.system().isPlaying());
}

} // namespace

namespace
{

// A device opened later, as the game does: once its first window is on screen.
class DeferredOpeningTest : public SoundHandoverTest
{
protected:
    // The lambda keeps a pointer to the fixture, so a system that uses it must be gone before the
    // fixture is. The tests ensure this by making their systems local.
    sound::SoundSystem::DeviceOpener opener()
    {
        return [this]() -> std::unique_ptr<sound::SoundService> {
            m_openedUnasked = !m_asked;
            auto device = std::make_unique<support::RecordingSound>(m_clock);
            // Ownership goes to the caller; this plain pointer is valid only while the system
            // keeps the device.
            m_device = device.get();
            return device;
        };
    }

    platform::QtFileSystem m_files;
    std::atomic<bool> m_asked{false};
    std::atomic<bool> m_openedUnasked{false};
    support::RecordingSound* m_device = nullptr;
};

TEST_F(DeferredOpeningTest, TheDeviceOpensOnlyWhenAskedAndTakesTheSoundAskedForMeanwhile)
{
    sound::SoundSystem system(m_clock, m_files, opener(), sound::Opening::WhenAsked);
    EXPECT_TRUE(system.play(path("short.wav"), Background));
    m_asked = true;
    system.openDevice();
    // The test counts on the opening being finished after this call, since m_device is not atomic
    // and is dereferenced below.
    system.device();
    EXPECT_FALSE(m_openedUnasked);
    EXPECT_EQ(m_device->played(), QStringList{"short.wav"});
}

TEST_F(DeferredOpeningTest, ASoundPlayedToItsEndAsksForTheDevice)
{
    sound::SoundSystem system(m_clock, m_files, opener(), sound::Opening::WhenAsked);
    // Permission comes first here, because the blocking play itself sets off the opening.
    m_asked = true;
    EXPECT_TRUE(system.play(path("short.wav"), NoDefault));
    ASSERT_TRUE(m_device);
    EXPECT_EQ(m_device->played(), QStringList{"short.wav"});
}

// The inner scope destroys the system before the check, so an opening during destruction would be
// noticed too.
TEST_F(DeferredOpeningTest, ADeviceNeverAskedForIsNeverOpened)
{
    {
        sound::SoundSystem system(m_clock, m_files, opener(), sound::Opening::WhenAsked);
        system.play(path("short.wav"), Background);
    }
    EXPECT_FALSE(m_device);
}

} // namespace
