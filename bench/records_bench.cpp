// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/gameset.h"
#include "records/recordfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <climits>

namespace
{

// Records as a gameset holds them: texts, some with commas or line breaks, pictures, sounds.
QByteArray gamesetBytes(qsizetype minimumBytes, int maximumItems)
{
    records::RecordWriter writer;
    writer.WriteRecord("title:Animals of the world");
    // Whichever limit is reached first ends the loop, so callers pass INT_MAX for the one they
    // don't want. The size is tested before each record, so the result passes minimumBytes by at
    // most one record. The title doesn't count towards maximumItems.
    for (int i = 0; writer.bytes().size() < minimumBytes && i < maximumItems; ++i) {
        const QByteArray n = QByteArray::number(i);
        switch (i % 4) {
        case 0:
            writer.WriteRecord("T The animal number " + n);
            break;
        case 1:
            writer.WriteRecord("P animal" + n + ".gif");
            break;
        case 2:
            writer.WriteRecord("S sound" + n + ".wav");
            break;
        default:
            writer.WriteRecord("T Two lines, with a comma\r\nand number " + n);
        }
    }
    return writer.bytes();
}

// Writing the 50 MiB file is set-up outside the timed loop; each iteration times opening, loading
// and splitting it.
void readRecordsFromFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.twd");
    const QByteArray bytes = gamesetBytes(50 * 1024 * 1024, INT_MAX);
    {
        // The inner scope closes the file, flushing its buffered bytes to disk before the first
        // read. After SkipWithError the timed loop runs no iterations.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            state.SkipWithError("cannot write the file");
    }
    for (auto _ : state) {
        records::RecordReader reader(records::readWholeFile(path).value_or(QByteArray()));
        qsizetype count = 0;
        while (!reader.AtEndOfFile()) {
            benchmark::DoNotOptimize(reader.ReadRecord());
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(readRecordsFromFile)->Unit(benchmark::kMillisecond);

void decodeGamesetOfMaximumSize(benchmark::State& state)
{
    // Here the item count is the limit: i runs from 0 to MaxItems - 1, giving the title plus
    // MaxItems items, a quarter of them two-line texts when MaxItems divides by 4.
    const QByteArray bytes = gamesetBytes(INT_MAX, records::MaxItems);
    for (auto _ : state) {
        const auto gameset = records::decodeGameset(bytes);
        benchmark::DoNotOptimize(gameset->items.size());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(decodeGamesetOfMaximumSize)->Unit(benchmark::kMillisecond);

} // namespace
