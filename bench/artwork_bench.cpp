// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/artwork.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace
{

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "artwork_bench";
    static char* argv[] = {name, nullptr};
    if (!qGuiApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// A first render of the largest board background: what the board pays once when it opens.
// Each iteration asks for a new size, as resizing a window does, so nothing comes from the cache.
void renderLargeBoard(benchmark::State& state)
{
    ensureApplication();
    int step = 0;
    for (auto _ : state) {
        const QSize size(900 + step % 1000, 641 + step / 1000);
        ++step;
        benchmark::DoNotOptimize(artwork::picture(artwork::Picture::Board42, size));
    }
}
BENCHMARK(renderLargeBoard)->Unit(benchmark::kMillisecond);

// A card face asked for again: what every turn of a card pays.
void cachedCardBack(benchmark::State& state)
{
    ensureApplication();
    artwork::picture(artwork::Picture::CardBack, {113, 81});
    for (auto _ : state)
        benchmark::DoNotOptimize(artwork::picture(artwork::Picture::CardBack, {113, 81}));
}
BENCHMARK(cachedCardBack)->Unit(benchmark::kMicrosecond);

// A first render of one sound frame.
void renderSoundFrame(benchmark::State& state)
{
    ensureApplication();
    int step = 0;
    for (auto _ : state) {
        // Every size differs: no render comes from the cache.
        const QSize size(113 + step % 1000, 81 + step / 1000);
        ++step;
        benchmark::DoNotOptimize(artwork::picture(artwork::Picture::SoundFrame4, size));
    }
}
BENCHMARK(renderSoundFrame)->Unit(benchmark::kMicrosecond);

} // namespace
