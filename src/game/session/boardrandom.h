// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

// The board's one random sequence: seeded once when the board is made and never restarted, so
// every draw of a game (pairs, places, card back, deal order, reshuffles) continues it. The
// engine and the bounded draw are both fixed here, so a seed gives the same game with any
// standard library.
class BoardRandom
{
public:
    explicit BoardRandom(std::uint32_t seed) : m_engine(seed) {}

    // A number drawn uniformly from low to high, both included.
    int uniform(int low, int high)
    {
        return low + int(below(std::uint32_t(high - low) + 1));
    }

    // A seed that differs from run to run.
    static std::uint32_t freshSeed() { return std::random_device{}(); }

private:
    // Uniform in [0, range): the engine's 32 bits scaled by a 64-bit product, drawing again in
    // the few low products that would favour some results (Lemire's method).
    std::uint32_t below(std::uint32_t range)
    {
        std::uint64_t product = std::uint64_t(m_engine()) * range;
        auto low = std::uint32_t(product);
        if (low < range) {
            const std::uint32_t threshold = (0u - range) % range;
            while (low < threshold) {
                product = std::uint64_t(m_engine()) * range;
                low = std::uint32_t(product);
            }
        }
        return std::uint32_t(product >> 32);
    }

    std::mt19937 m_engine;
};
