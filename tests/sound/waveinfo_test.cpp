// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/waveinfo.h"
#include "support/wavefiles.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Feeds WaveInfo hand-made wave data and checks the format and length it reports. One helper
// writes little-endian numbers and another builds a file with additional chunks around the format;
// the support functions supply the plainer files. Each table pairs its bytes with an expected
// length, where -1 stands for data that must be rejected. The last test fills in a WaveInfo
// directly and asks whether a decoding of that size may be converted.
QByteArray le32(quint32 v)
{
    QByteArray bytes(4, '\0');
    // The lowest byte comes first, as RIFF stores numbers: 44100, or 0xAC44, becomes 44 ac 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(v >> (8 * i));
    return bytes;
}

// A header with an extra chunk before "fmt " and one of odd size before "data".
QByteArray waveWithExtraChunks(quint32 dataBytes, quint32 declaredDataBytes)
{
    // PCM, 2 channels, 44100 Hz, 176400 bytes a second, 4 bytes a frame and 16 bits a sample.
    QByteArray fmt = QByteArray::fromHex("0100"
                                         "0200"
                                         "44ac0000"
                                         "10b10200"
                                         "0400"
                                         "1000");
    // The RIFF size stays 0, so reading must not depend on it.
    QByteArray bytes = "RIFF" + le32(0) + "WAVE";
    bytes += "LIST" + le32(4) + "INFO";
    bytes += "fmt " + le32(16) + fmt;
    // The size says 3, but chunks start at even offsets, so an uncounted padding byte follows. A
    // reader that skips only 3 bytes would miss the "data" chunk.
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
    // At 176400 bytes a second, 88200 bytes last 500 ms even though the header declares
    // 0xffffffff. An empty data chunk is valid and lasts 0 ms, whereas a file without one is
    // refused.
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
        // Closing flushes the bytes to disk before read opens the file by its name.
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

// The length goes by the data chunk's size and the format, whatever the header's byte rate
// says, and the first format chunk counts, as for the decoder.
TEST(WaveInfoTest, TheLengthComesFromTheFormatNotTheByteRate)
{
    using support::WaveFormat;
    // This format takes 1000 bytes a second and the next 192000. The 4000 bytes that follow both
    // must therefore last 4000 ms; going by the second format, they would last about 20.
    const WaveFormat slowMono{1, 1, 1000, 8};
    const WaveFormat fastStereo{1, 2, 48000, 16};
    // The 12-bit samples fill two bytes each, so 16000 bytes hold 8000 samples, or 1000 ms. The
    // IMA case has 5120 / 512 = 10 blocks of 1017 samples; 10170 samples at 22050 Hz last 461.2
    // ms, expected as 462. Without a block's sample count, the 4 bits per sample decide: 4000
    // bytes give 8000 samples.
    const struct {
        const char* description;
        std::vector<WaveFormat> formats;
        qint64 dataBytes;
        std::int64_t durationMs; // -1: not a wave file
    } cases[] = {
        {"a byte rate of 0xFFFFFFFF", {{1, 1, 1000, 8, 0xffffffff}}, 400000, 400000},
        {"a byte rate of 0", {{1, 1, 8000, 8, 0}}, 8000, 1000},
        {"a second format chunk", {slowMono, fastStereo}, 4000, 4000},
        {"24-bit stereo", {{1, 2, 48000, 24}}, 288000, 1000},
        {"12 bits stored in two bytes", {{1, 1, 8000, 12, 1}}, 16000, 1000},
        {"IMA ADPCM by its samples per block", {{0x11, 1, 22050, 4, 1, 512, 1017}}, 5120, 462},
        {"ADPCM without samples per block", {{0x11, 1, 8000, 4, 1}}, 4000, 1000},
        {"no bits per sample", {{1, 1, 8000, 0}}, 8000, -1},
        {"no channel", {{1, 0, 8000, 8}}, 8000, -1},
    };
    for (const auto& c : cases) {
        QByteArray bytes = support::waveBytes(c.formats, c.dataBytes);
        // QBuffer works on the array it is given and does not copy it, so bytes must outlive the
        // buffer.
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const auto info = sound::WaveInfo::read(buffer);
        if (c.durationMs < 0) {
            EXPECT_FALSE(info) << c.description;
        } else {
            ASSERT_TRUE(info) << c.description;
            EXPECT_EQ(info->durationMs(), c.durationMs) << c.description;
        }
    }
}

// What SDL decoded is converted only when it plays no longer than a sound may and the
// conversion's buffer stays within its bound.
TEST(WaveInfoTest, ADecodingPastTheBoundsIsNotConverted)
{
    // 8000 * 300 bytes last exactly five minutes and pass, while one byte more fails. For the
    // buffer, 24 times 2.4 million bytes, or 57.6 million, is accepted, but 100 times 11.52
    // million is too much. A multiple of 0 is refused even for one second of sound.
    const struct {
        const char* description;
        int channels;
        int sampleRate;
        int bitsPerSample;
        std::int64_t dataBytes;
        int lengthMultiple;
        bool affordable;
    } cases[] = {
        {"five minutes", 1, 8000, 8, 8000 * 300, 1, true},
        {"five minutes grown 24 times", 1, 8000, 8, 8000 * 300, 24, true},
        {"a sample more than five minutes", 1, 8000, 8, 8000 * 300 + 1, 1, false},
        {"a minute grown past the bound", 2, 48000, 16, 192000 * 60, 100, false},
        {"no multiple", 1, 8000, 8, 8000, 0, false},
    };
    for (const auto& c : cases) {
        sound::WaveInfo decoded;
        decoded.formatTag = 1;
        decoded.channels = c.channels;
        decoded.sampleRate = c.sampleRate;
        decoded.bitsPerSample = c.bitsPerSample;
        decoded.dataBytes = c.dataBytes;
        EXPECT_EQ(sound::isAffordableDecoding(decoded, c.lengthMultiple), c.affordable)
            << c.description;
    }
}

} // namespace
