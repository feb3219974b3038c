// SPDX-License-Identifier: GPL-3.0-or-later
// The busy wait of the deal and of Begin Game: how far past its end it returns, and that it
// sleeps rather than spins (CPU time far below the wall time).
#include "platform/qtclock.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{

void busyWait(benchmark::State& state)
{
    platform::QtClock clock;
    const int ms = int(state.range(0));
    double worstOvershoot = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        clock.busyWait(ms);
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worstOvershoot = std::max(worstOvershoot, elapsed - ms / 1000.0);
        state.SetIterationTime(elapsed);
    }
    state.counters["worst_overshoot_ms"] = worstOvershoot * 1000;
}

BENCHMARK(busyWait)->Arg(30)->Arg(60)->Arg(800)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
