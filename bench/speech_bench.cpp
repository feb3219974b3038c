// SPDX-License-Identifier: GPL-3.0-or-later
// Text cards read aloud: rendering a deal's texts and the memory its speech takes.
#include "sound/speechrenderer.h"

#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// The 42 text cards of a deal of countries and their capitals.
QStringList dealTexts()
{
    const char* pairs[][2] = {
        {"France", "Paris"},     {"Spain", "Madrid"},
        {"Germany", "Berlin"},   {"Italy", "Rome"},
        {"Portugal", "Lisbon"},  {"Austria", "Vienna"},
        {"Poland", "Warsaw"},    {"Greece", "Athens"},
        {"Norway", "Oslo"},      {"Sweden", "Stockholm"},
        {"Finland", "Helsinki"}, {"Ireland", "Dublin"},
        {"Egypt", "Cairo"},      {"Japan", "Tokyo"},
        {"China", "Beijing"},    {"India", "New Delhi"},
        {"Canada", "Ottawa"},    {"Australia", "Canberra"},
        {"Brazil", "Brasília"},  {"Argentina", "Buenos Aires"},
        {"Kenya", "Nairobi"},
    };
    QStringList texts;
    for (const auto& [country, capital] : pairs)
        texts << QString::fromUtf8(country) << QString::fromUtf8(capital);
    return texts;
}

// As the board does at the deal: a new renderer given all of the deal's texts at once.
void renderEveryTextCardOfADeal(benchmark::State& state)
{
    const QStringList texts = dealTexts();
    qint64 bytes = 0;
    for (auto _ : state) {
        QTemporaryDir folder;
        sound::SpeechRenderer renderer(folder.path());
        renderer.prepare(texts, QStringLiteral("en"));
        renderer.waitUntilIdle();
        bytes = renderer.renderedBytes();
    }
    state.counters["speech MB"] = double(bytes) / (1024 * 1024);
}
BENCHMARK(renderEveryTextCardOfADeal)->Unit(benchmark::kMillisecond);

} // namespace
