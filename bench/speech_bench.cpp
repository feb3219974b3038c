// SPDX-License-Identifier: GPL-3.0-or-later
// Text cards read aloud: rendering a deal's texts and the memory its speech takes.
#include "sound/speechrenderer.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace
{

// The 42 text cards of a deal of countries and their capitals.
QStringList dealTexts()
{
    const char* pairs[][2] = {
        {"France", "Paris"},      {"Spain", "Madrid"},          {"Germany", "Berlin"},
        {"Italy", "Rome"},        {"Portugal", "Lisbon"},       {"Austria", "Vienna"},
        {"Poland", "Warsaw"},     {"Greece", "Athens"},         {"Norway", "Oslo"},
        {"Sweden", "Stockholm"},  {"Finland", "Helsinki"},      {"Ireland", "Dublin"},
        {"Egypt", "Cairo"},       {"Japan", "Tokyo"},           {"China", "Beijing"},
        {"India", "New Delhi"},   {"Canada", "Ottawa"},         {"Australia", "Canberra"},
        {"Brazil", "Brasília"},   {"Argentina", "Buenos Aires"}, {"Kenya", "Nairobi"},
    };
    QStringList texts;
    for (const auto& [country, capital] : pairs)
        texts << QString::fromUtf8(country) << QString::fromUtf8(capital);
    return texts;
}

void renderEveryTextCardOfADeal(benchmark::State& state)
{
    const QStringList texts = dealTexts();
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const QString& text : texts)
            bytes += sound::renderSpeech(text, QStringLiteral("en"))->samples.size();
    }
    state.counters["speech MB"] = double(bytes) / (1024 * 1024);
}
BENCHMARK(renderEveryTextCardOfADeal)->Unit(benchmark::kMillisecond);

} // namespace
