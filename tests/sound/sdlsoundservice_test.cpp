// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtclock.h"
#include "platform/qtfilesystem.h"
#include "sound/sdlsoundservice.h"
#include "sound/silentsoundservice.h"
#include "sound/soundsystem.h"
#include "sound/waveinfo.h"
#include "support/wavefiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

using sound::SdlSoundService;

// Plays real wave files through SdlSoundService and checks what comes out. The disk driver writes
// the output to a file in real time, and the helpers here turn its bytes into 16-bit samples and
// count or locate those that are not zero. The tests of bounds, broken files and empty sounds use
// the dummy driver and run the silent service beside it, since both have to accept and refuse the
// same files. Two sound system tests go through createSoundService(), with SDL_AUDIODRIVER naming
// the driver. Driver settings travel in environment variables, so they are set before the device
// is opened.
std::vector<qint16> samplesOf(const QByteArray& bytes)
{
    std::vector<qint16> samples(size_t(bytes.size()) / 2);
    // Copied rather than cast, as the byte array need not be aligned for 16-bit values; an odd
    // last byte is left out.
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

qsizetype firstNonZero(const std::vector<qint16>& samples)
{
    const auto it = std::find_if(samples.begin(), samples.end(), [](qint16 s) { return s != 0; });
    return it == samples.end() ? -1 : it - samples.begin();
}

// Counts both channels, so stereo results are halved to get frames. Zero crossings inside a tone
// are not counted, so the frame limits in the tests need a margin.
qsizetype nonZeroCount(const std::vector<qint16>& samples)
{
    return std::count_if(samples.begin(), samples.end(), [](qint16 s) { return s != 0; });
}

// SDL's disk driver writes everything the service puts out to a file, in real time.
class DiskOutputTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_output = m_folder.filePath("output.raw");
        // Set before open(), because the disk driver takes the file name while it opens the
        // device.
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_output));
        m_service = SdlSoundService::open(m_clock, m_files, QStringLiteral("disk"));
        ASSERT_TRUE(m_service) << "SDL's disk audio driver did not open";
        // The tests compare samples directly and reckon frames at 44100 per second in stereo, so
        // another output format would make their numbers meaningless.
        ASSERT_EQ(m_service->sampleRate(), 44100);
        ASSERT_EQ(m_service->channels(), 2);
    }

    // Closes the device, so everything written is in the file.
    std::vector<qint16> output()
    {
        m_service.reset();
        QFile file(m_output);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return samplesOf(file.readAll());
    }

    void waitUntilSilent()
    {
        // Gives up after about 5 s of waiting, so a sound that does not end fails the test and
        // does not hang it.
        for (int waited = 0; m_service->isPlaying() && waited < 5000; waited += 10)
            m_clock.busyWait(10);
        EXPECT_FALSE(m_service->isPlaying());
    }

    // Written in the device's own rate and channels, so the samples come out unconverted and can
    // be compared one by one.
    QString tone(const QString& name, int durationMs)
    {
        support::WaveSpec spec;
        spec.durationMs = durationMs;
        spec.sampleRate = 44100;
        spec.channels = 2;
        spec.toneHz = 523.25;
        return support::writeWave(m_folder.path(), name, spec);
    }

    QTemporaryDir m_folder;
    QString m_output;
    platform::QtClock m_clock;
    platform::QtFileSystem m_files;
    // Declared last so it is destroyed first, while the clock and the files it was opened with
    // still exist.
    std::unique_ptr<SdlSoundService> m_service;
};

TEST_F(DiskOutputTest, TheSamplesOfAPlayedFileReachTheOutput)
{
    const QString wave = tone("tone.wav", 300);
    ASSERT_TRUE(m_service->play(wave, sound::Async | sound::NoDefault));
    EXPECT_TRUE(m_service->isPlaying());
    waitUntilSilent();
    m_clock.busyWait(50);

    QFile file(wave);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The 44 bytes are the header: 12 for RIFF and WAVE, 24 for the format chunk, 8 in front of
    // the data.
    const std::vector<qint16> played = samplesOf(file.readAll().mid(44));
    const std::vector<qint16> out = output();
    // The output may start with silence of unknown length, and a tone may itself start on a zero
    // sample. Both sides are therefore lined up at their first sample that is not zero.
    const qsizetype start = firstNonZero(out);
    const qsizetype toneStart = firstNonZero(played);
    ASSERT_GE(start, 0) << "nothing came out";
    const qsizetype length = qsizetype(played.size()) - toneStart;
    // std::equal() reads this many samples from out without a check of its own, so a short output
    // has to stop the test here.
    ASSERT_GE(qsizetype(out.size()) - start, length);
    EXPECT_TRUE(std::equal(played.begin() + toneStart, played.end(), out.begin() + start));
    EXPECT_EQ(nonZeroCount(out), nonZeroCount(played)) << "the sound played once, and only it";
}

TEST_F(DiskOutputTest, ACutStopsTheSamples)
{
    constexpr int framesPerSecond = 44100;
    const QString wave = tone("long.wav", 3000);
    ASSERT_TRUE(m_service->play(wave, sound::Async | sound::NoDefault));
    m_clock.busyWait(200);
    // A refused NoStop request must leave the tone running; the next one, with an empty path, cuts
    // it and also answers false.
    EXPECT_FALSE(m_service->play(wave, sound::Async | sound::NoDefault | sound::NoStop));
    EXPECT_FALSE(m_service->play(QString(), sound::Async | sound::NoDefault));
    EXPECT_FALSE(m_service->isPlaying());
    m_clock.busyWait(300);

    const std::vector<qint16> out = output();
    const qsizetype soundedFrames = nonZeroCount(out) / 2;
    // About 200 ms of tone, 8820 frames, are due before the cut. The limits, 4410 and 66150
    // frames, are wide because the test runs in real time, yet stay clear of the 132300 frames of
    // the full 3 s.
    EXPECT_GT(soundedFrames, framesPerSecond / 10);
    EXPECT_LT(soundedFrames, framesPerSecond * 3 / 2) << "the tone went on after the cut";
    EXPECT_GT(qsizetype(out.size()) / 2, firstNonZero(out) / 2 + soundedFrames)
        << "silence follows the cut";
}

// 22.05 kHz mono comes out at the device's 44.1 kHz in stereo: as long, on both sides.
TEST_F(DiskOutputTest, ASoundInAnotherFormatIsConvertedToTheDevices)
{
    support::WaveSpec spec;
    spec.durationMs = 200;
    spec.sampleRate = 22050;
    spec.channels = 1;
    const QString wave = support::writeWave(m_folder.path(), "mono.wav", spec);
    ASSERT_TRUE(m_service->play(wave, sound::Async | sound::NoDefault));
    waitUntilSilent();
    m_clock.busyWait(50);

    const std::vector<qint16> out = output();
    const qsizetype soundedFrames = nonZeroCount(out) / 2;
    // 200 ms are 8820 frames; the 441 allowed either way leave room for zero samples and the edges
    // of the conversion.
    EXPECT_NEAR(double(soundedFrames), 44100 * 0.2, 44100 * 0.01);
    for (size_t i = 0; i + 1 < out.size(); i += 2)
        ASSERT_EQ(out[i], out[i + 1]) << "the channels differ at frame " << i / 2;
}

TEST_F(DiskOutputTest, ALoopingSoundRepeatsUntilCut)
{
    const QString wave = tone("tone.wav", 100);
    ASSERT_TRUE(m_service->play(wave, sound::Async | sound::Loop | sound::NoDefault));
    m_clock.busyWait(450);
    EXPECT_TRUE(m_service->isPlaying());
    m_service->play({}, sound::Async);
    EXPECT_FALSE(m_service->isPlaying());
    m_clock.busyWait(200);

    const qsizetype toneFrames = 44100 / 10;
    const qsizetype soundedFrames = nonZeroCount(output()) / 2;
    // The tone has 4410 frames and is cut after about 450 ms, so some 4.5 rounds are due, between
    // the limits of 3 and 7.
    EXPECT_GT(soundedFrames, toneFrames * 3) << "the tone did not repeat";
    EXPECT_LT(soundedFrames, toneFrames * 7) << "the tone went on after the cut";
}

TEST_F(DiskOutputTest, AChangedFileIsReadAgain)
{
    const QString wave = tone("tone.wav", 100);
    ASSERT_TRUE(m_service->play(wave, sound::Async | sound::NoDefault));
    waitUntilSilent();
    support::WaveSpec silence;
    silence.durationMs = 100;
    silence.sampleRate = 44100;
    silence.channels = 2;
    silence.toneHz = 0;
    support::writeWave(m_folder.path(), "tone.wav", silence);
    QFile(wave).setFileTime(QDateTime::currentDateTime().addSecs(5),
                            QFileDevice::FileModificationTime);
    ASSERT_TRUE(m_service->play(wave, sound::Async | sound::NoDefault));
    waitUntilSilent();

    const qsizetype toneFrames = 44100 / 10;
    // One tone is 4410 frames and two are 8820; the limit of 6615 lies between them.
    EXPECT_LT(nonZeroCount(output()) / 2, toneFrames * 3 / 2) << "the old tone played twice";
}

// A device that stops taking samples (here: one buffer every 2 s) must not keep a sound
// "playing" for ever, or a turn waiting for its end would hang.
TEST(StalledDeviceTest, ASoundEndsByTheClockWhenTheDeviceStalls)
{
    QTemporaryDir folder;
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(folder.filePath("output.raw")));
    qputenv("SDL_DISKAUDIODELAY", "2000");
    platform::QtClock clock;
    platform::QtFileSystem files;
    auto service = SdlSoundService::open(clock, files, QStringLiteral("disk"));
    // Removed as soon as the device is open, so tests that open the disk driver later are not
    // slowed down.
    qunsetenv("SDL_DISKAUDIODELAY");
    ASSERT_TRUE(service);
    ASSERT_TRUE(service->play(support::writeWave(folder.path(), "tone.wav", 100),
                              sound::Async | sound::NoDefault));
    EXPECT_TRUE(service->isPlaying());
    // Long past the 100 ms of the tone but well before the device takes its next buffer at 2 s, so
    // the end has to come from the clock.
    clock.busyWait(700);
    EXPECT_FALSE(service->isPlaying());
}

// An 8-bit mono WAV file whose data chunk holds `dataBytes` bytes of silence, written sparse.
QString sparseWave(const QString& folder, const QString& name, int sampleRate, qint64 dataBytes,
                   qint64 fileBytes)
{
    // Lowest byte first, as RIFF wants it: 8000 is 0x1f40 and becomes 40 1f 00 00.
    const auto le32 = [](qint64 v) {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (8 * i)) & 0xff);
        return b;
    };
    QByteArray header = "RIFF" + le32(36 + dataBytes) + "WAVEfmt " + le32(16);
    header += QByteArray("\x01\x00\x01\x00", 4) + le32(sampleRate) + le32(sampleRate);
    header += QByteArray("\x01\x00\x08\x00", 4) + "data" + le32(dataBytes);
    QFile file(folder + '/' + name);
    // dataBytes is what the header claims, fileBytes what the file really gets; resize() extends
    // it without writing the bytes out. A failure gives an empty path, which the caller has to
    // check.
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size() ||
        !file.resize(header.size() + fileBytes))
        return {};
    return file.fileName();
}

// A sound past the bounds cannot be played, with or without a sound device; one within them
// still plays.
TEST(SoundBoundsTest, ASoundThatCostsTooMuchCannotBePlayed)
{
    QTemporaryDir folder;
    const qint64 twoHours = 8000LL * 2 * 3600;
    // The rows show which figures cannot settle the length alone. The huge file claims 8000 bytes,
    // one second. 400000 bytes at 1000 a second last 400 s, though a byte rate of 0xffffffff makes
    // that under a millisecond. 4000000 bytes last 4000 s by the first format chunk but about 21 s
    // by the second, at 192000 bytes a second.
    struct Case {
        const char* description;
        QString path;
        bool plays;
    } cases[] = {
        {"two hours of 8 kHz", sparseWave(folder.path(), "long.wav", 8000, twoHours, twoHours),
         false},
        {"a short header on a huge file",
         sparseWave(folder.path(), "huge.wav", 8000, 8000, sound::MaxSoundFileBytes + 1), false},
        {"four minutes", sparseWave(folder.path(), "fine.wav", 8000, 8000 * 240, 8000 * 240), true},
        {"a byte rate that makes 400 s look like none",
         support::writeBytes(folder.path(), "liar.wav",
                             support::waveBytes({{1, 1, 1000, 8, 0xffffffff}}, 400000)),
         false},
        {"a second format chunk that makes 4000 s look like 21 s",
         support::writeBytes(folder.path(), "twoformats.wav",
                             support::waveBytes({{1, 1, 1000, 8}, {1, 2, 48000, 16}}, 4000000)),
         false},
    };
    platform::QtClock clock;
    platform::QtFileSystem files;
    auto sdl = SdlSoundService::open(clock, files, QStringLiteral("dummy"));
    ASSERT_TRUE(sdl);
    sound::SilentSoundService silent(clock, files);
    for (const Case& c : cases) {
        // An empty path would be refused as well, so a file that could not be written would pass
        // for a refused sound.
        ASSERT_FALSE(c.path.isEmpty()) << c.description;
        for (sound::SoundService* service : {static_cast<sound::SoundService*>(sdl.get()),
                                             static_cast<sound::SoundService*>(&silent)}) {
            EXPECT_EQ(service->play(c.path, sound::Async | sound::NoDefault), c.plays)
                << c.description;
            service->play({}, 0);
        }
    }
}

// A file that is no playable wave sound is refused alike by the device, by the silent service
// and by the process's sound system, which asks the device: isPlayable() tells before play().
TEST(UnplayableSoundTest, BrokenWaveFilesArePlayedByNoService)
{
    QTemporaryDir folder;
    const QByteArray fine = support::waveBytes({{}}, 800);
    // The length 12 is given because the zeros in the header would end a plain string early.
    // left(36) keeps the RIFF header and the format chunk, 12 and 24 bytes, and drops the data
    // chunk.
    const struct {
        const char* description;
        QByteArray bytes;
        bool plays;
    } cases[] = {
        {"no byte at all", "", false},
        {"a bare RIFF header", QByteArray("RIFF\x04\0\0\0WAVE", 12), false},
        {"a block alignment of 0", support::waveBytes({{1, 1, 8000, 8, -1, 0}}, 800), false},
        {"no channel", support::waveBytes({{1, 0, 8000, 8, -1, 1}}, 800), false},
        {"a format but no data", fine.left(36), false},
        {"text named .wav", "RIFF bark", false},
        {"a tenth of a second at 8 kHz", fine, true},
    };
    platform::QtClock clock;
    platform::QtFileSystem files;
    auto sdl = SdlSoundService::open(clock, files, QStringLiteral("dummy"));
    ASSERT_TRUE(sdl);
    sound::SilentSoundService silent(clock, files);
    sound::SoundSystem system(clock, files, [&] {
        return std::unique_ptr<sound::SoundService>(
            SdlSoundService::open(clock, files, QStringLiteral("dummy")));
    });
    int n = 0;
    for (const auto& c : cases) {
        const QString path =
            support::writeBytes(folder.path(), QString::number(++n) + ".wav", c.bytes);
        ASSERT_FALSE(path.isEmpty());
        for (sound::SoundService* service : {static_cast<sound::SoundService*>(sdl.get()),
                                             static_cast<sound::SoundService*>(&silent),
                                             static_cast<sound::SoundService*>(&system)}) {
            SCOPED_TRACE(c.description);
            EXPECT_EQ(service->isPlayable(path), c.plays);
            EXPECT_EQ(service->play(path, sound::Async | sound::NoDefault), c.plays);
            service->play({}, 0);
        }
    }
}

// A WAV file without a sample has nothing to repeat: looping or not, it is over at once, on the
// device timed by the clock as on the silent service, so nothing that waits for it hangs.
TEST(EmptySoundTest, AnEmptySoundIsOverAtOnceEvenWhenLooping)
{
    QTemporaryDir folder;
    const QString empty = support::writeWave(folder.path(), "empty.wav", 0);
    ASSERT_FALSE(empty.isEmpty());
    platform::QtClock clock;
    platform::QtFileSystem files;
    auto sdl = SdlSoundService::open(clock, files, QStringLiteral("dummy"));
    ASSERT_TRUE(sdl);
    sound::SilentSoundService silent(clock, files);
    for (sound::SoundService* service : {static_cast<sound::SoundService*>(sdl.get()),
                                         static_cast<sound::SoundService*>(&silent)}) {
        // Tried without and with Loop, as repeating a length of zero must not count as playing.
        // The check follows play() directly, with no wait in between.
        for (const unsigned loop : {0u, unsigned(sound::Loop)}) {
            service->play(empty, sound::Async | sound::NoDefault | loop);
            EXPECT_FALSE(service->isPlaying())
                << (service == sdl.get() ? "dummy device" : "silent service")
                << (loop ? ", looping" : "");
            service->play({}, 0);
        }
    }
}

// What the process writes to its standard error while it lives.
class StandardErrorCapture
{
public:
    // Works on the file descriptor, so text from C libraries is caught as well as the process's
    // own. Without a temporary file, standard error is left as it is.
    StandardErrorCapture() : m_saved(dup(STDERR_FILENO))
    {
        if (m_file.open())
            dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }

    QByteArray text()
    {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        // Either the descriptor is already restored, as when the destructor runs after text(), or
        // dup() failed and there is nothing to put back.
        if (m_saved < 0)
            return;
        // Buffered text has to reach the file before the descriptor is switched back, or it would
        // land on the terminal.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved;
};

// ALSA reports a configuration without a usable device on standard error; probing it is ours,
// and so is the fallback, so the terminal stays clean.
TEST(SoundSystemTest, ProbingAnAlsaDeviceThatIsNotThereWritesNothing)
{
    if (!dlopen("libasound.so.2", RTLD_NOW))
        GTEST_SKIP() << "ALSA's library is not installed";
    QTemporaryDir folder;
    // An empty configuration defines no device, so the open has to fail even on a machine with
    // sound hardware.
    const QString emptyConfiguration = folder.filePath("asound.conf");
    QFile(emptyConfiguration).open(QIODevice::WriteOnly);
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(emptyConfiguration));
    platform::QtClock clock;
    platform::QtFileSystem files;
    StandardErrorCapture capture;
    const auto service = SdlSoundService::open(clock, files, QStringLiteral("alsa"));
    EXPECT_FALSE(service) << "ALSA opened a device without a configuration";
    EXPECT_EQ(capture.text().toStdString(), "");
    qunsetenv("ALSA_CONFIG_PATH");
}

// The first click of a player who is quick off the mark, asked for while the device may still
// be opening, is heard whole.
TEST(SoundSystemTest, ASoundAskedForRightAfterTheStartComesOutWhole)
{
    QTemporaryDir folder;
    const QString output = folder.filePath("output.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
    support::WaveSpec spec;
    spec.durationMs = 200;
    spec.sampleRate = 44100;
    spec.channels = 2;
    const QString wave = support::writeWave(folder.path(), "click.wav", spec);
    platform::QtClock clock;
    platform::QtFileSystem files;
    auto system = sound::createSoundService(clock, files, sound::Opening::AtOnce,
                                            qEnvironmentVariable("TWZ_GAME_DIR"));
    EXPECT_TRUE(system->play(wave, sound::Async | sound::NoDefault));
    // Makes sure the sound went to SDL and not to a silent service, which would write no samples
    // to the output file.
    ASSERT_TRUE(dynamic_cast<SdlSoundService*>(&system->device()));
    qunsetenv("SDL_AUDIODRIVER");
    for (int waited = 0; system->isPlaying() && waited < 5000; waited += 10)
        clock.busyWait(10);
    // Closes the device, so the output file is complete before it is read.
    system.reset();

    QFile played(wave);
    QFile out(output);
    ASSERT_TRUE(played.open(QIODevice::ReadOnly) && out.open(QIODevice::ReadOnly));
    // A click that lost its start would come out with fewer samples that are not zero.
    EXPECT_EQ(nonZeroCount(samplesOf(out.readAll())),
              nonZeroCount(samplesOf(played.readAll().mid(44))));
}

TEST(SoundSystemTest, FallsBackToTheDummyDriverWhenNoDeviceOpens)
{
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    platform::QtClock clock;
    platform::QtFileSystem files;
    const auto system = sound::createSoundService(clock, files, sound::Opening::AtOnce,
                                                  qEnvironmentVariable("TWZ_GAME_DIR"));
    const auto* sdl = dynamic_cast<const SdlSoundService*>(&system->device());
    // Cleared before the assertion, which may leave the test early and would then pass the unknown
    // driver name on to later tests.
    qunsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(sdl);
    EXPECT_EQ(sdl->driver(), "dummy");
}

} // namespace
