#pragma once

#include <cstdint>
#include <random>

// The board's one random sequence: seeded once when the board is made and never restarted, so
// every draw of a game (pairs, places, card back, deal order, reshuffles) continues it.
class BoardRandom
{
public:
    explicit BoardRandom(std::uint32_t seed) : m_engine(seed) {}

    // A number drawn uniformly from low to high, both included.
    int uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_engine);
    }

    // A seed that differs from run to run.
    static std::uint32_t freshSeed() { return std::random_device{}(); }

private:
    std::mt19937 m_engine;
};
