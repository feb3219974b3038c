// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtclock.h"
#include "platform/qtfilesystem.h"
#include "sound/sdlsoundservice.h"
#include "sound/silentsoundservice.h"
#include "sound/speechrenderer.h"
#include "sound/waveinfo.h"
#include "support/capturedlog.h"
#include "support/casename.h"
#include "support/manualclock.h"
#include "support/speechenvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

using sound::SpeechRenderer;

// Puts texts through espeak-ng and checks the result at several stages, from the synthesised
// samples to the raw bytes SDL's disk driver writes out. Two routes are taken: sound::renderSpeech
// hands back samples or nothing, while SpeechRenderer takes texts through prepare and renders them
// on a worker, so the tests call waitUntilIdle before they ask for a state, a path or a byte
// count. The small functions at the top turn bytes into 16-bit samples and measure them. Failures
// are judged by captured log lines and by the package and reason of a SpeechFault.
std::vector<qint16> samplesOf(const QByteArray& bytes)
{
    // Halving rounds down, so an odd last byte is dropped: 7 bytes make 3 samples, and the copy
    // below takes 6 bytes.
    std::vector<qint16> samples(size_t(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

std::vector<qint16> withoutLeadingSilence(std::vector<qint16> samples)
{
    // The output may start with silence before the sound does, far more than the few shifts
    // correlationAtHalfRate tries. If no sample differs from zero, this is the end and the result
    // is empty.
    const auto first =
        std::find_if(samples.begin(), samples.end(), [](qint16 s) { return s != 0; });
    samples.erase(samples.begin(), first);
    return samples;
}

// The best normalised correlation of `played` with `rendered` taken at half its rate, over
// small shifts (the converter's filter may move the first sample a little).
double correlationAtHalfRate(const std::vector<qint16>& played, const std::vector<qint16>& rendered)
{
    double best = 0;
    // Shifts count samples of `played`, so 16 of them at 44100 Hz reach about 0.36 ms. They only
    // go forward: `played` may lag behind `rendered`, not lead it.
    for (int shift = 0; shift <= 16; ++shift) {
        double both = 0, p2 = 0, r2 = 0;
        // Sample i of the rendering is held against sample 2 * i + shift of the output; with shift
        // 3, sample 100 meets sample 203. The loop ends with whichever runs out first.
        for (size_t i = 0; i < rendered.size() && 2 * i + shift < played.size(); ++i) {
            const double p = played[2 * i + shift], r = rendered[i];
            both += p * r;
            p2 += p * p;
            r2 += r * r;
        }
        // Silence on either side would divide by zero, so such a shift is passed over and `best`
        // stays as it was. Dividing by both energies makes the result independent of loudness.
        if (p2 > 0 && r2 > 0)
            best = std::max(best, both / std::sqrt(p2 * r2));
    }
    return best;
}

// The share of frames that repeat the frame before them, among frames that are not silent.
double repeatedShare(const std::vector<qint16>& mono)
{
    int repeated = 0, sounding = 0;
    for (size_t i = 1; i < mono.size(); ++i) {
        // Quiet neighbours are often equal just because the wave hardly moves, which says nothing
        // about how the rate was raised.
        if (std::abs(mono[i]) < 64)
            continue;
        ++sounding;
        // Adds 1 for a repeat and 0 otherwise: 100, 100, 200, 200 has three frames with a
        // predecessor, two of them repeats, so the share is 2/3.
        repeated += mono[i] == mono[i - 1];
    }
    // With nothing sounding the share is the worst value, so that a silent output fails the
    // caller's upper limit instead of passing it.
    return sounding ? double(repeated) / sounding : 1.0;
}

// The WAV keeps espeak-ng's own rate; only SDL's converter brings it to the device's.
TEST(Speech, aRenderedTextIsKeptAtEspeakNgsRateAndConvertedOnceOnTheWayOut)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("output.raw"));
    // Set before the service is opened, because SDL's disk driver takes the path of its output
    // file from this variable.
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
    platform::QtClock clock;
    platform::QtFileSystem files;

    for (const auto& [text, voice] : {std::pair{QStringLiteral("Canberra"), QStringLiteral("en")},
                                      std::pair{QStringLiteral("Paris"), QStringLiteral("fr")}}) {
        SCOPED_TRACE(text.toStdString());
        SpeechRenderer renderer(folder.path());
        renderer.prepare({text}, voice);
        renderer.waitUntilIdle();
        ASSERT_EQ(renderer.state(text, voice), SpeechRenderer::State::Ready);
        const auto info = sound::WaveInfo::read(renderer.wavePath(text, voice));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->sampleRate, 22050);
        EXPECT_EQ(info->channels, 1);

        // Takes away what the previous pass left, so that the bytes read below belong to this text
        // alone.
        QFile::remove(output);
        auto service = sound::SdlSoundService::open(clock, files, QStringLiteral("disk"));
        ASSERT_TRUE(service);
        // Exactly twice the WAV's 22050, which is what lets correlationAtHalfRate pair each
        // rendered sample with every second one played. The two channels are needed for splitting
        // frames below.
        ASSERT_EQ(service->sampleRate(), 44100);
        ASSERT_EQ(service->channels(), 2);
        ASSERT_TRUE(service->play(renderer.wavePath(text, voice), sound::Async));
        // Gives up after 1000 waits of 10, so a sound that never ends cannot hang the test.
        for (int waited = 0; service->isPlaying() && waited < 10000; waited += 10)
            clock.busyWait(10);
        // The service is destroyed before its output is read, so that the file is not read while
        // the device is still open on it.
        service.reset();
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Silence is removed by samples, not by frames, yet the left channel still comes first:
        // when both channels are equal, a frame is zero in both or in neither, so an even number
        // of samples goes.
        const std::vector<qint16> stereo = withoutLeadingSilence(samplesOf(file.readAll()));
        std::vector<qint16> left;
        for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
            EXPECT_EQ(stereo[i], stereo[i + 1]) << "frame " << i / 2;
            left.push_back(stereo[i]);
        }
        QFile rendering(renderer.wavePath(text, voice));
        ASSERT_TRUE(rendering.open(QIODevice::ReadOnly));
        // Skips the 44 bytes of a plain PCM WAV header; read as samples they would shift the
        // rendering against the output.
        const std::vector<qint16> rendered = samplesOf(rendering.readAll().mid(44));
        // At least a quarter of a second, 5512 samples, so that the correlation rests on real
        // speech. It also keeps the unsigned subtraction on the next check from wrapping below
        // zero.
        ASSERT_GT(rendered.size(), 22050u / 4);
        // The output may be up to 64 samples short of double the length: 10000 rendered samples
        // need at least 19936 played.
        ASSERT_GE(left.size(), 2 * rendered.size() - 64);
        EXPECT_GT(correlationAtHalfRate(left, rendered), 0.95);
        // Repeating each sample to double the rate would repeat every other frame.
        EXPECT_LT(repeatedShare(left), 0.1);
    }
}

// espeak-ng begins words such as these with some 50 ms of silence; the card's sound must come
// at once after the key.
TEST(Speech, aRenderedWordSoundsFromItsFirstMilliseconds)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Paris", "en"}, {"Tokyo", "fr"}, {"Kenya", "es"}, {"Chicken", "de"}, {"Quiet", "en"},
    };
    for (const auto& [text, voice] : cases) {
        SCOPED_TRACE(text);
        const auto speech =
            sound::renderSpeech(QString::fromLatin1(text), QString::fromLatin1(voice));
        ASSERT_TRUE(speech);
        const std::vector<qint16> samples = samplesOf(speech->samples);
        // A second has 200 spans of 5 ms, so 22050 Hz gives 110 samples.
        const size_t fiveMs = size_t(speech->sampleRate) / 200;
        // Asks for more than 200 ms of speech, 4400 samples at 22050 Hz, which also keeps the end
        // of the 5 ms range below inside the vector.
        ASSERT_GT(samples.size(), 40 * fiveMs);
        // A level of 256 is under one percent of the 16-bit full scale: low enough for a soft
        // onset, but more than a stray sample next to zero.
        EXPECT_TRUE(std::any_of(samples.begin(), samples.begin() + fiveMs,
                                [](qint16 s) { return std::abs(s) > 256; }));
    }
}

TEST(Speech, theSilentServiceCountsARenderedTextAsPlayingForItsLength)
{
    QTemporaryDir folder;
    SpeechRenderer renderer(folder.path());
    renderer.prepare({QStringLiteral("Buenos Aires")}, QStringLiteral("es"));
    renderer.waitUntilIdle();
    const QString path = renderer.wavePath(QStringLiteral("Buenos Aires"), QStringLiteral("es"));
    const auto info = sound::WaveInfo::read(path);
    ASSERT_TRUE(info);
    const std::int64_t lengthMs = info->durationMs();
    // Each mono sample takes two bytes, so 44100 bytes at 22050 Hz last 1000 ms. Only one text was
    // rendered, so the renderer's total is this text's size; the tolerance of 1 covers rounding.
    EXPECT_NEAR(lengthMs, renderer.renderedBytes() * 1000 / (info->sampleRate * 2), 1);
    ASSERT_GT(lengthMs, 300);

    // Time moves only when the test advances it, so the end of the sound can be checked to the
    // millisecond without waiting.
    support::ManualClock clock;
    platform::QtFileSystem files;
    sound::SilentSoundService silent(clock, files);
    ASSERT_TRUE(silent.play(path, sound::Async));
    // One millisecond before its length the sound still counts as playing; when the full length is
    // reached it no longer does.
    clock.advance(lengthMs - 1);
    EXPECT_TRUE(silent.isPlaying());
    clock.advance(1);
    EXPECT_FALSE(silent.isPlaying());
}

// What a card's text must never do: pass markup, phonemes or options to the synthesiser.
TEST(Speech, hostileTextsAreReadAsPlainTextOrRefused)
{
    // Reduces a rendering to its bytes, with no value standing for a refused text, so the cases
    // below can tell refusal from an empty result.
    const auto rendered = [](const QString& text) -> std::optional<QByteArray> {
        const auto speech = sound::renderSpeech(text, QStringLiteral("en"));
        return speech ? std::optional(speech->samples) : std::nullopt;
    };
    // The plain word is the yardstick for the sizes compared at the end, so the test stops here if
    // it cannot be rendered.
    const std::optional<QByteArray> paris = rendered(QStringLiteral("Paris"));
    ASSERT_TRUE(paris);
    enum Outcome { Spoken, Refused };
    struct Case {
        const char* name;
        QString text;
        Outcome outcome;
    } const cases[] = {
        {"quotes", QStringLiteral("\"Paris\" 'Paris' `Paris`"), Spoken},
        {"speak markup", QStringLiteral("<speak>Paris</speak>"), Spoken},
        {"audio markup", QStringLiteral("<audio src=\"/etc/passwd\"/>Paris"), Spoken},
        {"voice markup", QStringLiteral("<voice name=\"fr\">Paris</voice>"), Spoken},
        {"phoneme codes", QStringLiteral("[[p'ari:s]]"), Spoken},
        {"phoneme codes in more brackets", QStringLiteral("[[[p'ari:s]]]"), Spoken},
        {"leading dash", QStringLiteral("-v fr --stdout Paris"), Spoken},
        {"invalid UTF-8", QString::fromUtf8("Par\xff\xfe\xc3is"), Spoken},
        {"lone surrogate", QStringLiteral("Par") + QChar(0xd800) + QStringLiteral("is"), Spoken},
        {"control characters", QStringLiteral("Pa\x01\x1b[31mris\r\n"), Spoken},
        {"10,000 characters", QString(10000, QLatin1Char('a')), Refused},
        {"only blanks", QStringLiteral(" \n\t "), Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArray> samples = rendered(c.text);
        // A fatal check, because the comparison further down reads the results for four of these
        // texts without asking again whether they have a value.
        ASSERT_EQ(samples.has_value(), c.outcome == Spoken);
        if (samples) {
            EXPECT_GT(samples->size(), 0);
        }
    }
    // Read as markup or phonemes, these would sound as "Paris" does.
    for (const QString& markup : {QStringLiteral("<speak>Paris</speak>"),
                                  QStringLiteral("<audio src=\"/etc/passwd\"/>Paris"),
                                  QStringLiteral("[[p'ari:s]]"), QStringLiteral("[[[p'ari:s]]]")}) {
        SCOPED_TRACE(markup.toStdString());
        // Brackets, tags and attribute names read aloud take time, so the result must be more than
        // twice as long as the bare word.
        EXPECT_GT(rendered(markup)->size(), paris->size() * 2);
    }
}

TEST(Speech, aRenderingThatFailsIsLoggedAndLeavesTheCardSilent)
{
    QTemporaryDir folder;
    // Declared before the renderer, so it is already capturing when the worker starts and is
    // destroyed after it.
    const support::CapturedLog log;
    SpeechRenderer renderer(folder.path());
    // The first has the form of a voice name but names none; the other three have the form of a
    // path or an option.
    const QStringList voices{QStringLiteral("zz-no-voice"), QStringLiteral("../../etc/passwd"),
                             QStringLiteral("/usr/share/espeak-ng-data/voices/!v/f1"),
                             QStringLiteral("--stdout")};
    for (const QString& voice : voices)
        renderer.prepare({QStringLiteral("Paris")}, voice);
    // Here the voice is a usable one and the text alone is at fault, by its length.
    renderer.prepare({QString(10000, QLatin1Char('a'))}, QStringLiteral("en"));
    renderer.waitUntilIdle();
    for (const QString& voice : voices) {
        SCOPED_TRACE(voice.toStdString());
        EXPECT_EQ(renderer.state(QStringLiteral("Paris"), voice), SpeechRenderer::State::Failed);
        EXPECT_TRUE(renderer.wavePath(QStringLiteral("Paris"), voice).isEmpty());
    }
    // Names that are no voice names never reach espeak-ng; an unknown name is its to refuse.
    EXPECT_EQ(log.holding({QStringLiteral("twindle.sound"), QStringLiteral("no voice")}).size(), 3);
    EXPECT_EQ(log.holding({QStringLiteral("espeak-ng failed"), QStringLiteral("voice")}).size(), 1);
    EXPECT_EQ(log.holding({QStringLiteral("twindle.sound"), QStringLiteral("refused")}).size(), 1);
    // None of the five requests produced a rendering, so the total has not moved.
    EXPECT_EQ(renderer.renderedBytes(), 0);
}

// espeak-ng 1.51 (Debian 12) aborts with "buffer overflow detected" on this text.
TEST(Speech, aTextThatCrashesEspeakNgSilencesOnlyItsOwnCard)
{
    QString text = QStringLiteral("The cat");
    for (int i = 0; i < 120; ++i)
        text += QStringLiteral("'s");
    text += QStringLiteral(" toy");
    QTemporaryDir folder;
    const support::CapturedLog log;
    SpeechRenderer renderer(folder.path());
    // The troublesome text goes first, so that "Paris" is queued behind it and shows whether the
    // worker carries on.
    renderer.prepare({text, QStringLiteral("Paris")}, QStringLiteral("en"));
    renderer.waitUntilIdle();
    const SpeechRenderer::State state = renderer.state(text, QStringLiteral("en"));
    // Which branch runs depends on the espeak-ng installed. A failure must come with an empty path
    // and exactly one log line about the crash.
    if (state == SpeechRenderer::State::Failed) {
        EXPECT_TRUE(renderer.wavePath(text, QStringLiteral("en")).isEmpty());
        EXPECT_EQ(
            log.holding({QStringLiteral("twindle.sound"), QStringLiteral("espeak-ng crashed")})
                .size(),
            1);
    } else {
        EXPECT_EQ(state, SpeechRenderer::State::Ready) << "an espeak-ng that reads it speaks it";
    }
    EXPECT_EQ(renderer.state(QStringLiteral("Paris"), QStringLiteral("en")),
              SpeechRenderer::State::Ready)
        << "the texts after it are still spoken";
}

// Without espeak-ng on PATH nothing is spoken, and the launcher can name the package.
TEST(Speech, withoutEspeakNgNoTextIsSpokenAndItsPackageIsNamed)
{
    // Lives outside the block so that it can be examined after the changed environment has been
    // left.
    std::optional<sound::SpeechFault> fault;
    {
        support::SpeechEnvironment environment;
        environment.withoutProgram();
        const support::CapturedLog log;
        EXPECT_FALSE(sound::renderSpeech(QStringLiteral("Paris"), QStringLiteral("en")));
        fault = sound::speechFault(QStringLiteral("en"));
        // Two calls ran into the missing program, yet it is logged only once.
        EXPECT_EQ(
            log.holding({QStringLiteral("twindle.sound"), QStringLiteral("not installed")}).size(),
            1);
    }
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->package, QStringLiteral("espeak-ng"));
    // The environment object is gone by now, so the program must be found again: the earlier fault
    // may not be remembered.
    EXPECT_FALSE(sound::speechFault(QStringLiteral("en")));
}

// A voice whose dictionary espeak-ng cannot read still "finishes", with a few samples of
// nothing and a complaint: it is a fault, with espeak-ng's words as the reason.
TEST(Speech, aVoiceWhoseDataIsPartlyMissingIsAFaultAndSpeaksNoCard)
{
    support::SpeechEnvironment environment;
    ASSERT_TRUE(environment.withDataMissing({QStringLiteral("fr_dict")}));
    const support::CapturedLog log;
    const std::optional<sound::SpeechFault> fault = sound::speechFault(QStringLiteral("fr"));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->package, QStringLiteral("espeak-ng-data"));
    EXPECT_TRUE(fault->reason.contains(QStringLiteral("fr_dict"))) << fault->reason.toStdString();
    // The few samples espeak-ng still delivers must not pass for a rendering.
    EXPECT_FALSE(sound::renderSpeech(QStringLiteral("Paris"), QStringLiteral("fr")));
    EXPECT_FALSE(sound::speechFault(QStringLiteral("en"))) << "the other voices still speak";
    EXPECT_FALSE(sound::speechFault(QStringLiteral("zz-no-voice"))->reason.isEmpty());
}

TEST(Speech, theWorkerRendersEachTextAndVoiceOnceAndTellsWhenDone)
{
    QTemporaryDir folder;
    SpeechRenderer renderer(folder.path());
    std::mutex mutex;
    QStringList done;
    // Set before the first prepare, so that no finished text is missed. The lock is there because
    // the callback may run on the worker while this thread goes on.
    renderer.onDone([&](const QString& text, const QString& voice) {
        const std::lock_guard lock(mutex);
        done.append(voice + QLatin1Char(':') + text);
    });
    // "Berlin" is asked for twice here and once more in the next call, but may finish only once
    // for this voice. The same text in another voice is work of its own.
    renderer.prepare({QStringLiteral("Berlin"), QStringLiteral("Madrid"), QStringLiteral("Berlin")},
                     QStringLiteral("de"));
    renderer.prepare({QStringLiteral("Berlin")}, QStringLiteral("de"));
    renderer.prepare({QStringLiteral("Berlin")}, QStringLiteral("en"));
    renderer.waitUntilIdle();
    // Sorted so that the comparison does not depend on the order in which the texts were finished.
    done.sort();
    EXPECT_EQ(done, (QStringList{QStringLiteral("de:Berlin"), QStringLiteral("de:Madrid"),
                                 QStringLiteral("en:Berlin")}));
    const QString german = renderer.wavePath(QStringLiteral("Berlin"), QStringLiteral("de"));
    const QString english = renderer.wavePath(QStringLiteral("Berlin"), QStringLiteral("en"));
    EXPECT_NE(german, english);
    const auto info = sound::WaveInfo::read(german);
    ASSERT_TRUE(info);
    EXPECT_GT(info->durationMs(), 200);
    // A text nobody asked for is told apart from one that failed.
    EXPECT_EQ(renderer.state(QStringLiteral("Rom"), QStringLiteral("de")),
              SpeechRenderer::State::Unasked);
}

TEST(Speech, theDefaultVoiceFollowsTheDesktopsLanguage)
{
    // Only the language part counts, so fr_CA gives "fr"; a language without a voice here, or the
    // C locale, falls back to "en".
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "de"}, {"fr_CA", "fr"}, {"es_ES", "es"},
        {"en_GB", "en"}, {"ja_JP", "en"}, {"C", "en"},
    };
    for (const auto& [locale, voice] : cases) {
        EXPECT_EQ(sound::defaultSpeechVoice(QString::fromLatin1(locale)),
                  QString::fromLatin1(voice))
            << locale;
    }
    // Each voice on offer has to work with the espeak-ng data installed where the test runs.
    for (const sound::SpeechVoice& voice : sound::SpeechVoices)
        EXPECT_FALSE(sound::speechFault(QString::fromLatin1(voice.name))) << voice.name;
    for (const char* voice : {"zz-no-voice", "../fr"}) {
        const std::optional<sound::SpeechFault> fault =
            sound::speechFault(QString::fromLatin1(voice));
        ASSERT_TRUE(fault) << voice;
        EXPECT_EQ(fault->package, QStringLiteral("espeak-ng-data"));
    }
}

} // namespace
