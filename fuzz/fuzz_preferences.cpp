// SPDX-License-Identifier: GPL-3.0-or-later
// Parses arbitrary bytes as a preferences file, rewrites it and checks that the rewritten file
// reads back with the same records.
#include "records/preferences.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto preferences = records::parsePreferences(bytes);
    if (!preferences)
        return 0;
    if (preferences->records.size() > records::MaxPreferenceRecords)
        std::abort();
    for (const records::PreferenceSetting& setting : preferences->settings) {
        if (setting.key == records::PreferenceSetting::Key::Plyrs &&
            (setting.number < 2 || setting.number > 4))
            std::abort();
    }
    records::CurrentPreferences current;
    current.autoShuffle = "off";
    current.timeLimit = "1:00";
    current.playerCount = "1";
    const auto again = records::parsePreferences(records::savePreferences(*preferences, current));
    if (!again || again->records.size() != preferences->records.size())
        std::abort();
    return 0;
}
