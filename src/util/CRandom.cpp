/*
 * Derives its floating-point and ranged values from the bits of NextBits, which advances the state
 * on each call. The order of calls therefore decides which values a seed gives.
 */
#include "util/CRandom.h"

#include <random>

namespace Vantry::Generic {

CRandom CRandom::Unseeded() {
    std::random_device device;
    // Each device call yields 32 bits, so two fill the seed.
    const std::uint64_t hi = device();
    const std::uint64_t lo = device();
    return CRandom((hi << 32) ^ lo);
}

std::uint64_t CRandom::NextBits() {
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double CRandom::NextDouble() {
    // Keeps 53 bits, as many as a double holds exactly, so the largest result is just below 1.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

float CRandom::NextFloat() {
    return static_cast<float>(NextBits() >> 40) * 0x1.0p-24f;
}

int CRandom::Next(int maxExclusive) {
    return Next(0, maxExclusive);
}

int CRandom::Next(int min, int maxExclusive) {
    // An empty range returns without a draw and leaves the state unchanged.
    if (maxExclusive <= min) {
        return min;
    }
    // Widened first because the difference can exceed an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // The span fits a double exactly and NextDouble stays below 1, so the pick stays below the span.
    const auto pick = static_cast<std::uint64_t>(NextDouble() * static_cast<double>(span));
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(pick));
}

}  // namespace Vantry::Generic
