// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace learning
{

// What the record knows of one person at the table for a gameset.
struct PracticeHistory {
    std::vector<std::int64_t> due; // pair ids due now, lowest box first
    std::set<std::int64_t> dealt;  // pair ids ever dealt to them
};

// A draw from lo to hi, both included.
using Uniform = std::function<int(int lo, int hi)>;

// The pairs of a practice game, as numbers of the gameset's pairs (from 1), `count` of them when
// the gameset has so many: pairs due for any person at the table first (taken in turn from each
// person's list), then pairs never dealt to any of them, then the rest; within the last two
// groups at random. `pairIds` holds the id of each pair of the gameset, pair 1 first.
std::vector<int> practicePairs(int count, const std::vector<std::int64_t>& pairIds,
                               const std::vector<PracticeHistory>& people, const Uniform& uniform);

} // namespace learning
