#include "sound/systemsounds.h"
#include "sound/waveinfo.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

QString stagedSound(const QString& name)
{
    return qEnvironmentVariable("TWZ_GAME_DIR") + '/' + name;
}

std::vector<qint16> samplesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll().mid(44);
    std::vector<qint16> samples(size_t(data.size()) / 2);
    std::memcpy(samples.data(), data.constData(), samples.size() * 2);
    return samples;
}

// The strongest period between 200 Hz and 2 kHz in the first 60 ms, by autocorrelation.
double pitchHz(const std::vector<qint16>& samples, int rate)
{
    const int window = rate * 60 / 1000;
    int bestLag = 0;
    double best = 0;
    for (int lag = rate / 2000; lag <= rate / 200; ++lag) {
        double sum = 0;
        for (int i = 0; i + lag < window && i + lag < int(samples.size()); ++i)
            sum += double(samples[i]) * samples[i + lag];
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    return bestLag ? double(rate) / bestLag : 0;
}

TEST(SystemSoundsTest, EveryOneIsStagedAsClean16BitPcm)
{
    for (const QString& name : sound::systemSoundNames()) {
        SCOPED_TRACE(name.toStdString());
        const auto info = sound::WaveInfo::read(stagedSound(name));
        ASSERT_TRUE(info) << "missing or not a WAV file";
        EXPECT_EQ(info->formatTag, 1);
        EXPECT_EQ(info->bitsPerSample, 16);
        const std::vector<qint16> samples = samplesOf(stagedSound(name));
        ASSERT_GT(samples.size(), 100u);
        const auto peak =
            std::abs(*std::max_element(samples.begin(), samples.end(), [](qint16 a, qint16 b) {
                return std::abs(a) < std::abs(b);
            }));
        if (name == QLatin1String("_silent.wav")) {
            EXPECT_EQ(peak, 0);
            EXPECT_LE(info->durationMs(), 100);
            continue;
        }
        EXPECT_GT(peak, 32767 / 4) << "too quiet";
        EXPECT_LT(peak, 32767 * 9 / 10) << "too close to clipping";
        EXPECT_LT(std::abs(samples.front()), 100) << "starts with a click";
        EXPECT_LT(std::abs(samples.back()), 100) << "ends with a click";
        EXPECT_LE(info->durationMs(), 2000);
    }
}

TEST(SystemSoundsTest, TheMatchChimesRiseInPitch)
{
    double previous = 0;
    for (const char* name :
         {"_match1a.wav", "_match1b.wav", "_match1c.wav", "_match1d.wav", "_match1e.wav"}) {
        const auto info = sound::WaveInfo::read(stagedSound(name));
        ASSERT_TRUE(info) << name;
        const double pitch = pitchHz(samplesOf(stagedSound(name)), info->sampleRate);
        EXPECT_GT(pitch, previous * 1.05) << name;
        previous = pitch;
    }
}

} // namespace
