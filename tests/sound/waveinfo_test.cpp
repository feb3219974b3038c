#include "sound/waveinfo.h"
#include "support/wavefiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QByteArray le32(quint32 v)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(v >> (8 * i));
    return bytes;
}

// A header with an extra chunk before "fmt " and one of odd size before "data".
QByteArray waveWithExtraChunks(quint32 dataBytes, quint32 declaredDataBytes)
{
    QByteArray fmt = QByteArray::fromHex("0100"
                                         "0200"
                                         "44ac0000"
                                         "10b10200"
                                         "0400"
                                         "1000");
    QByteArray bytes = "RIFF" + le32(0) + "WAVE";
    bytes += "LIST" + le32(4) + "INFO";
    bytes += "fmt " + le32(16) + fmt;
    bytes += "odd " + le32(3) + "abc" + '\0';
    bytes += "data" + le32(declaredDataBytes) + QByteArray(dataBytes, '\0');
    return bytes;
}

TEST(WaveInfoTest, ReadsFormatAndLength)
{
    QTemporaryDir folder;
    support::WaveSpec spec;
    spec.durationMs = 1500;
    spec.sampleRate = 22050;
    spec.channels = 2;
    const auto info = sound::WaveInfo::read(support::writeWave(folder.path(), "a.wav", spec));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->durationMs(), 1500);
}

TEST(WaveInfoTest, SkipsOtherChunksAndCountsATruncatedDataChunkToTheEnd)
{
    QTemporaryDir folder;
    const struct {
        const char* name;
        QByteArray bytes;
        std::int64_t durationMs; // -1: not a wave file
    } cases[] = {
        {"chunks.wav", waveWithExtraChunks(176400, 176400), 1000},
        {"streamed.wav", waveWithExtraChunks(88200, 0xffffffff), 500},
        {"empty.wav", waveWithExtraChunks(0, 0), 0},
        {"nodata.wav", QByteArray("RIFF") + le32(4) + "WAVE", -1},
        {"text.wav", "just some text, nothing more", -1},
        {"zero.wav", {}, -1},
    };
    for (const auto& c : cases) {
        QFile file(folder.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const auto info = sound::WaveInfo::read(file.fileName());
        if (c.durationMs < 0) {
            EXPECT_FALSE(info) << c.name;
        } else {
            ASSERT_TRUE(info) << c.name;
            EXPECT_EQ(info->durationMs(), c.durationMs) << c.name;
        }
    }
    EXPECT_FALSE(sound::WaveInfo::read(folder.filePath("missing.wav")));
}

} // namespace
