// SPDX-License-Identifier: GPL-3.0-or-later
// Latency of the wave player: from PlayWave to the first samples of the sound leaving the
// service for the audio device. SDL's disk driver stands in for a sound card (writing to
// /dev/null), so the figure holds on machines without one; a real device adds its own
// hardware latency on top.
#include "platform/qtclock.h"
#include "platform/qtfilesystem.h"
#include "records/gameset.h"
#include "sound/owave.h"
#include "sound/sdlsoundservice.h"
#include "sound/speechrenderer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep> g_firstSound{0};

// Runs on the audio thread with each buffer handed to the device.
void noteFirstSound(const std::uint8_t* stream, int length)
{
    if (g_firstSound.load() != 0)
        return;
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    for (int i = 0; i < length / 2; ++i) {
        if (samples[i] != 0) {
            g_firstSound.store(Clock::now().time_since_epoch().count());
            return;
        }
    }
}

QString writeTone(const QString& folder)
{
    const QString path = folder + "/tone.wav";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    constexpr int rate = 44100;
    constexpr int frames = rate / 5;
    auto u32 = [&](quint32 v) { file.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { file.write(reinterpret_cast<const char*>(&v), 2); };
    file.write("RIFF");
    u32(36 + frames * 2);
    file.write("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    file.write("data");
    u32(frames * 2);
    for (int i = 0; i < frames; ++i)
        u16(quint16(qint16(12000 * std::sin(2 * 3.14159265 * 440 * (i + 1) / rate))));
    return path;
}

struct Rig {
    Rig()
    {
        qputenv("SDL_DISKAUDIOFILE", "/dev/null");
        service = sound::SdlSoundService::open(clock, files, QStringLiteral("disk"));
        if (service)
            service->observeOutput(noteFirstSound);
    }

    platform::QtClock clock;
    platform::QtFileSystem files;
    std::unique_ptr<sound::SdlSoundService> service;
};

// A text card's speech as the board keeps it: rendered once, at espeak-ng's rate.
QString writeSpeech(const QString& folder)
{
    const std::optional<sound::RenderedSpeech> speech =
        sound::renderSpeech(QStringLiteral("France"), "en");
    QFile file(folder + "/speech.wav");
    if (!speech || !file.open(QIODevice::WriteOnly))
        return {};
    file.write(sound::speechWave(*speech));
    return file.fileName();
}

// From PlayWave to the first sample that is not silence leaving the service, in seconds.
double firstSampleAfterPlay(sound::OWave& player)
{
    player.StopWave();
    std::this_thread::sleep_for(std::chrono::milliseconds(30)); // the cut has gone out
    g_firstSound.store(0);
    const auto start = Clock::now();
    player.PlayWave();
    while (g_firstSound.load() == 0)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    return std::chrono::duration<double>(Clock::duration(g_firstSound.load()) -
                                         start.time_since_epoch())
        .count();
}

void countBuffer(benchmark::State& state, const sound::SdlSoundService& service)
{
    state.counters["buffer_frames"] = service.bufferFrames();
    state.counters["buffer_ms"] = 1000.0 * service.bufferFrames() / service.sampleRate();
}

void measureLatency(benchmark::State& state, bool decodeEachTime,
                    QString (*writeSound)(const QString&) = writeTone)
{
    Rig rig;
    QTemporaryDir folder;
    if (!rig.service) {
        state.SkipWithError("SDL's disk audio driver did not open");
        return;
    }
    sound::OWave player(*rig.service);
    player.WaveFile = writeSound(folder.path());
    if (player.WaveFile.isEmpty()) {
        state.SkipWithError("the sound could not be made");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        if (decodeEachTime)
            QFile(player.WaveFile)
                .setFileTime(QDateTime::currentDateTime().addSecs(state.iterations()),
                             QFileDevice::FileModificationTime);
        const double seconds = firstSampleAfterPlay(player);
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
    countBuffer(state, *rig.service);
}

// The text cards of every gameset that ships: those installed with the game and those on the
// product disc.
QStringList bundledTexts()
{
    const QDir source(QStringLiteral(TWZ_SOURCE_DIR));
    QStringList files;
    for (const QFileInfo& folder :
         QDir(source.filePath("gamesets")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        files += QDir(folder.filePath()).entryInfoList({"*.twd"}, QDir::Files).value(0).filePath();
    for (const QFileInfo& file : QDir(source.filePath("cd/twindle association install/gamesets"))
                                     .entryInfoList({"*.twd"}, QDir::Files))
        files += file.filePath();
    QStringList texts;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const auto gameset = records::decodeGameset(file.readAll());
        for (const records::Item& item : gameset ? gameset->items : QList<records::Item>()) {
            if (item.isText())
                texts.append(item.text());
        }
    }
    texts.removeDuplicates();
    return texts;
}

void playWaveToFirstSamples(benchmark::State& state)
{
    measureLatency(state, false);
}

void playWaveOfAChangedFileToFirstSamples(benchmark::State& state)
{
    measureLatency(state, true);
}

// A turned text card, its speech rendered at the deal: from the play to its first sample that
// is not silence (espeak-ng's own lead-in counts too).
void playSpokenTextToFirstSamples(benchmark::State& state)
{
    measureLatency(state, false, writeSpeech);
}

// Every text card of every bundled gameset in one voice (the argument indexes the offered
// voices), rendered as at the deal and each played for the first time, as when it is turned:
// decoding and the conversion to the device's rate count. The label names the slowest card.
void playEveryBundledTextCardToFirstSamples(benchmark::State& state)
{
    Rig rig;
    QTemporaryDir folder;
    const QString voice = QLatin1String(sound::SpeechVoices[state.range(0)].name);
    const QStringList texts = bundledTexts();
    if (!rig.service || texts.isEmpty()) {
        state.SkipWithError("no disk audio driver, or no gameset found");
        return;
    }
    sound::SpeechRenderer renderer(folder.path());
    renderer.prepare(texts, voice);
    renderer.waitUntilIdle();
    sound::OWave player(*rig.service);
    double worst = 0, total = 0;
    QString slowest;
    int spoken = 0;
    for (auto _ : state) {
        for (const QString& text : texts) {
            player.WaveFile = renderer.wavePath(text, voice);
            if (player.WaveFile.isEmpty())
                continue;
            const double seconds = firstSampleAfterPlay(player);
            ++spoken;
            total += seconds;
            if (seconds > worst) {
                worst = seconds;
                slowest = text;
            }
        }
        state.SetIterationTime(spoken ? total / spoken : 0);
    }
    state.counters["cards"] = spoken;
    state.counters["not_spoken"] = texts.size() * state.iterations() - spoken;
    state.counters["worst_ms"] = worst * 1000;
    state.SetLabel(voice.toStdString() + ", slowest: " + slowest.toStdString());
    countBuffer(state, *rig.service);
}

BENCHMARK(playSpokenTextToFirstSamples)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK(playEveryBundledTextCardToFirstSamples)
    ->DenseRange(0, int(std::size(sound::SpeechVoices)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(playWaveToFirstSamples)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(playWaveOfAChangedFileToFirstSamples)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

} // namespace
