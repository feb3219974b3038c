// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtfilesystem.h"
#include "sound/owave.h"
#include "sound/sdlsoundservice.h"
#include "sound/silentsoundservice.h"
#include "support/casename.h"
#include "support/heldsoundsystem.h"
#include "support/manualclock.h"
#include "support/recordingsound.h"
#include "support/wavefiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using sound::OWave;

// Plays the same scenarios through OWave players on four set-ups: the silent service, SDL's dummy
// driver, a sound system whose device is still held back, and such a system once it is opened. A
// scenario is a list of steps; run() carries them out in order and compares the results and
// isPlaying() as it goes. Time moves by the manual clock, so 3000 ms of sound cost no waiting. The
// last tests look at the requests OWave sends and at how it turns the service's answer into its
// own.
enum class Op { Play, Stop, Advance };

// Which fields count depends on op: Advance uses ms and ignores result, Stop ignores the file and
// the flags. playingAfter is checked after all three.
struct Step {
    Op op;
    QString file; // Play: name in the folder ("" for an empty WaveFile)
    bool force = true;
    bool loop = false;
    int ms = 0;          // Advance
    bool result = false; // Play, Stop
    bool playingAfter = false;
};

Step play(const QString& file, bool result, bool playingAfter)
{
    return {Op::Play, file, true, false, 0, result, playingAfter};
}
Step playNoForce(const QString& file, bool result, bool playingAfter)
{
    return {Op::Play, file, false, false, 0, result, playingAfter};
}
Step playLoop(const QString& file, bool result, bool playingAfter)
{
    return {Op::Play, file, true, true, 0, result, playingAfter};
}
// StopWave() is expected to report true even when nothing plays.
Step stop(bool playingAfter = false)
{
    return {Op::Stop, {}, true, false, 0, true, playingAfter};
}
Step advance(int ms, bool playingAfter)
{
    return {Op::Advance, {}, true, false, ms, false, playingAfter};
}

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this by the argument's type and prints the name where it would otherwise dump
// the object's bytes.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

// long.wav lasts 3000 ms, short.wav 500 ms; missing.wav does not exist; junk.wav is no WAV.
const Scenario scenarios[] = {
    {"empty WaveFile plays nothing and leaves the sound playing",
     {play("", false, false), play("long.wav", true, true), play("", false, true)}},
    {"a forced request cuts the sound short",
     {play("long.wav", true, true), advance(100, true), play("short.wav", true, true),
      advance(499, true), advance(1, false)}},
    {"refused while a sound plays, accepted once it has ended",
     {play("long.wav", true, true), playNoForce("short.wav", false, true), advance(2999, true),
      playNoForce("short.wav", false, true), advance(1, false),
      playNoForce("short.wav", true, true), advance(500, false)}},
    {"a looping sound plays until stopped",
     {playLoop("short.wav", true, true), advance(5000, true), stop(), advance(10, false)}},
    {"a looping sound ends when another starts",
     {playLoop("short.wav", true, true), play("short.wav", true, true), advance(500, false)}},
    {"a missing or broken file plays nothing",
     {play("missing.wav", false, false), playNoForce("missing.wav", false, false),
      play("junk.wav", false, false)}},
    {"a name spelled in another case plays the file",
     {play("LONG.Wav", true, true), advance(3000, false)}},
    {"a forced request for a missing file stops the sound that plays",
     {play("long.wav", true, true), play("missing.wav", false, false)}},
    {"a refused request for a missing file leaves the sound playing",
     {play("long.wav", true, true), playNoForce("missing.wav", false, true)}},
    {"stopping with nothing playing reports the usual outcome",
     {stop(), play("short.wav", true, true), stop(), stop()}},
};

// The Qt warnings raised while it lives: playing a sound that is not there is silent.
class WarningRecorder
{
public:
    // Qt hands back the handler that was in force, and the destructor puts it back so later tests
    // log as usual.
    WarningRecorder() { m_previous = qInstallMessageHandler(&WarningRecorder::record); }
    ~WarningRecorder() { qInstallMessageHandler(m_previous); }
    // A Qt message handler is a plain function with no object to write to, hence the shared list.
    // It outlives a recorder, so run() clears it first.
    static QStringList& warnings()
    {
        static QStringList list;
        return list;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};

class OWaveRulesTest : public testing::TestWithParam<Scenario>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        support::writeWave(m_folder.path(), "long.wav", 3000);
        support::writeWave(m_folder.path(), "short.wav", 500);
        QFile junk(m_folder.filePath("junk.wav"));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        // RIFF and WAVE stand where a wave file has them, but no valid chunk follows, so looking
        // at those marks alone would not be enough to refuse the file.
        junk.write("RIFF....WAVEnot really a wave file");
    }

    // Expects a service with nothing playing, and the clock that service was built with, as
    // Advance moves time through it.
    void run(sound::SoundService& service, support::ManualClock& clock)
    {
        WarningRecorder::warnings().clear();
        const WarningRecorder recorder;
        OWave first(service);
        OWave second(service); // a second screen's player shares the one voice
        int index = 0;
        for (const Step& step : GetParam().steps) {
            SCOPED_TRACE(testing::Message() << "step " << ++index);
            // The trace has already raised the index, so step 1 goes to first, step 2 to second
            // and so on. In the refusal scenario first starts long.wav and second is refused,
            // which works only if the voice belongs to the service and not to the player.
            OWave& player = index % 2 ? first : second;
            switch (step.op) {
            case Op::Play:
                // An empty name stays an empty WaveFile; joined to the folder it would name the
                // folder itself.
                player.WaveFile = step.file.isEmpty() ? QString() : m_folder.filePath(step.file);
                player.ForcePlay = step.force;
                player.LoopWave = step.loop;
                EXPECT_EQ(player.PlayWave(), step.result);
                break;
            case Op::Stop:
                EXPECT_EQ(player.StopWave(), step.result);
                break;
            case Op::Advance:
                clock.advance(step.ms);
                break;
            }
            // In the cut scenario short.wav starts at 100 ms, still plays 499 ms later and is over
            // after 1 ms more: a sound ends exactly at its length.
            EXPECT_EQ(service.isPlaying(), step.playingAfter);
        }
        EXPECT_EQ(WarningRecorder::warnings(), QStringList());
    }

    QTemporaryDir m_folder;
};

TEST_P(OWaveRulesTest, FollowsTheOneVoiceRulesWithoutSound)
{
    support::ManualClock clock;
    platform::QtFileSystem files;
    sound::SilentSoundService service(clock, files);
    run(service, clock);
}

// SDL's dummy driver decodes and mixes as a device would; its sounds end by the clock.
TEST_P(OWaveRulesTest, FollowsTheOneVoiceRulesOnSdl)
{
    support::ManualClock clock;
    platform::QtFileSystem files;
    auto service = sound::SdlSoundService::open(clock, files, QStringLiteral("dummy"));
    ASSERT_TRUE(service);
    run(*service, clock);
}

// While the audio device is still being opened, as at start-up.
TEST_P(OWaveRulesTest, FollowsTheOneVoiceRulesBeforeTheDeviceOpens)
{
    support::ManualClock clock;
    support::HeldSoundSystem held(clock);
    run(held.system(), clock);
    // The device is still held back after the run, so the results came without it.
    EXPECT_FALSE(held.system().isReady());
}

TEST_P(OWaveRulesTest, FollowsTheOneVoiceRulesOnTheOpenedDevice)
{
    support::ManualClock clock;
    support::HeldSoundSystem held(clock);
    platform::QtFileSystem files;
    held.open(std::make_unique<sound::SilentSoundService>(clock, files));
    run(held.system(), clock);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, OWaveRulesTest, testing::ValuesIn(scenarios),
                         support::CaseName());

TEST(OWaveTest, StartsWithTheDefaultsAndSendsTheFlagWordOfItsProperties)
{
    QTemporaryDir folder;
    const QString wave = support::writeWave(folder.path(), "tone.wav", 250);
    support::ManualClock clock;
    support::RecordingSound service(clock);
    OWave player(service);
    EXPECT_TRUE(player.WaveFile.isEmpty());
    EXPECT_TRUE(player.ForcePlay);
    EXPECT_FALSE(player.Synch);
    EXPECT_FALSE(player.LoopWave);
    EXPECT_TRUE(player.isEnabled());

    player.WaveFile = wave;
    player.PlayWave();
    player.ForcePlay = false;
    player.StopWave();
    player.PlayWave();
    player.StopWave();
    player.ForcePlay = true;
    player.LoopWave = true;
    player.PlayWave();
    player.LoopWave = false;
    player.Synch = true;
    EXPECT_TRUE(player.PlayWave());
    // Nothing else in the test moves the clock, so the 250 ticks come from the synchronous play
    // alone.
    EXPECT_EQ(clock.ticks(), 250) << "a synchronous sound returns once it has ended";
    EXPECT_FALSE(service.isPlaying());

    std::vector<unsigned> flags;
    QStringList paths;
    for (const auto& request : service.requests()) {
        flags.push_back(request.flags);
        paths.append(request.path);
    }
    // A plain forced play is 3; without ForcePlay 16 is added (19), LoopWave adds 8 (11), and
    // Synch takes 1 away (2). A stop sends an empty path with 3 whatever ForcePlay says: both
    // stops come while it is false.
    EXPECT_EQ(flags, (std::vector<unsigned>{3, 3, 19, 3, 11, 2}));
    EXPECT_EQ(paths, (QStringList{wave, "", wave, "", wave, wave}));
    EXPECT_EQ(service.played(), (QStringList(4, "tone.wav")));
}

// Answers every request as told, whatever it asks for.
class AnsweringSound : public sound::SoundService
{
public:
    bool play(const QString&, unsigned) override { return answer; }
    bool isPlaying() const override { return false; }
    bool isPlayable(const QString&) override { return answer; }
    bool answer = false;
};

TEST(OWaveTest, PlayReportsThePlatformsAnswerAndStopItsOpposite)
{
    AnsweringSound service;
    OWave player(service);
    player.WaveFile = QStringLiteral("/sounds/tone.wav");
    for (const bool answer : {true, false}) {
        SCOPED_TRACE(answer ? "the platform reports success" : "the platform reports failure");
        service.answer = answer;
        EXPECT_EQ(player.PlayWave(), answer);
        // A stop is a play request with an empty path, which SdlSoundService, for one, answers
        // with false. StopWave() therefore turns the answer round to report success.
        EXPECT_EQ(player.StopWave(), !answer);
    }
}

} // namespace
