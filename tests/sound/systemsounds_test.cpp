// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/systemsounds.h"
#include "sound/waveinfo.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

// Examines the game's staged sound files and the tables that lead to them. The files are read from
// the folder named in the environment; WaveInfo supplies the format, while the helpers load the
// samples and estimate a pitch from them. With these, the tests check loudness, clean edges,
// length and the rising match chimes. The remaining tests need no files and compare the mapping
// from meanings to names, and from streaks to chimes, with tables written out here.
QString stagedSound(const QString& name)
{
    return qEnvironmentVariable("TWZ_GAME_DIR") + '/' + name;
}

// Assumes the plain 44-byte header and skips it unread. A file that cannot be opened gives an
// empty list.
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
    // At 44100 Hz the window is 2646 samples, and the lags tried below run from 22 to 220.
    const int window = rate * 60 / 1000;
    int bestLag = 0;
    double best = 0;
    for (int lag = rate / 2000; lag <= rate / 200; ++lag) {
        double sum = 0;
        // Both bounds are needed, because a sound may be shorter than 60 ms. The first factor is
        // widened to double, so neither product nor sum can overflow an int.
        for (int i = 0; i + lag < window && i + lag < int(samples.size()); ++i)
            sum += double(samples[i]) * samples[i + lag];
        // Longer lags add up fewer products, and a tie keeps the shorter lag. Both favour the
        // basic period over its multiples, which would read as a lower pitch.
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    // No lag is chosen when no sum is positive, as with silence, and the answer is then 0 instead
    // of a division by zero.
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
        // Fatal, because the peak, front and back below need at least one sample.
        ASSERT_GT(samples.size(), 100u);
        const auto peak =
            std::abs(*std::max_element(samples.begin(), samples.end(), [](qint16 a, qint16 b) {
                // Compares magnitudes, so a deep negative swing counts as much as a positive one.
                // The values are widened to int first, so even -32768 has a valid magnitude.
                return std::abs(a) < std::abs(b);
            }));
        // The silent file would fail the loudness check, so it has its own rules and skips the
        // rest.
        if (name == QLatin1String("_silent.wav")) {
            EXPECT_EQ(peak, 0);
            EXPECT_LE(info->durationMs(), 100);
            continue;
        }
        // Together with the next check this allows peaks from 8192 to 29489.
        EXPECT_GT(peak, 32767 / 4) << "too quiet";
        EXPECT_LT(peak, 32767 * 9 / 10) << "too close to clipping";
        EXPECT_LT(std::abs(samples.front()), 100) << "starts with a click";
        EXPECT_LT(std::abs(samples.back()), 100) << "ends with a click";
        EXPECT_LE(info->durationMs(), 2000);
    }
}

TEST(SystemSoundsTest, TheMatchChimesRiseInPitch)
{
    // Starting from 0, the first chime only needs a measurable pitch.
    double previous = 0;
    for (const char* name :
         {"_match1a.wav", "_match1b.wav", "_match1c.wav", "_match1d.wav", "_match1e.wav"}) {
        const auto info = sound::WaveInfo::read(stagedSound(name));
        ASSERT_TRUE(info) << name;
        const double pitch = pitchHz(samplesOf(stagedSound(name)), info->sampleRate);
        // Each step must exceed 5 percent, a little less than a semitone: after 440 Hz the next
        // chime has to lie above 462 Hz.
        EXPECT_GT(pitch, previous * 1.05) << name;
        previous = pitch;
    }
}

} // namespace

namespace
{

// Each meaning plays its own file; a list reordered or grown on one side fails here.
TEST(SystemSoundsTest, EachMeaningPlaysItsFile)
{
    using sound::Sound;
    // The order of the rows matters, since the collected names are compared with the whole list at
    // the end.
    const std::pair<Sound, const char*> table[] = {
        {Sound::Click1, "_click1.wav"},
        {Sound::Click2, "_click2.wav"},
        {Sound::Click3, "_click3.wav"},
        {Sound::Click4, "_click4.wav"},
        {Sound::ClickU, "_clicku.wav"},
        {Sound::ClickD, "_clickd.wav"},
        {Sound::Insert, "_ins.wav"},
        {Sound::Delete, "_del.wav"},
        {Sound::Start, "_start.wav"},
        {Sound::CardPlaced, "_place.wav"},
        {Sound::FirstCard, "_swipe1.wav"},
        {Sound::SecondCardNoPair, "_swipe2.wav"},
        {Sound::Silent, "_silent.wav"},
        {Sound::Match, "_match1a.wav"},
        {Sound::Match2nd, "_match1b.wav"},
        {Sound::Match3rd, "_match1c.wav"},
        {Sound::Match4th, "_match1d.wav"},
        {Sound::Match5th, "_match1e.wav"},
        {Sound::PairLeaves, "_match2.wav"},
        {Sound::Miss, "_miss.wav"},
        {Sound::TurnPasses, "_chng.wav"},
        {Sound::Reshuffle, "_reshuff.wav"},
        {Sound::Warning, "_warn1.wav"},
        {Sound::TimeUp, "_time.wav"},
        {Sound::Win, "_win1.wav"},
    };
    QStringList files;
    for (const auto& [meaning, file] : table) {
        EXPECT_EQ(sound::fileName(meaning), QLatin1String(file));
        files.append(QLatin1String(file));
    }
    // List equality covers order and length, so a file without a row here fails as well as a
    // swapped pair.
    EXPECT_EQ(files, sound::systemSoundNames()) << "every file has its meaning";
}

TEST(SystemSoundsTest, AMatchInARowClimbsToTheFifthAndStaysThere)
{
    using sound::Sound;
    // Streaks 1 to 5 each have their own chime; 6 and 40 show that longer ones stay on the fifth
    // instead of running past it.
    const std::pair<int, Sound> table[] = {{1, Sound::Match},    {2, Sound::Match2nd},
                                           {3, Sound::Match3rd}, {4, Sound::Match4th},
                                           {5, Sound::Match5th}, {6, Sound::Match5th},
                                           {40, Sound::Match5th}};
    for (const auto& [streak, expected] : table)
        EXPECT_EQ(sound::matchInRow(streak), expected) << streak;
}

} // namespace
