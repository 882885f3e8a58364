#pragma once

#include <cstdint>

namespace Vantry::Generic {

// A small seedable pseudo-random generator (SplitMix64). Each component owns its own, so tests can seed it.
class CRandom {
public:
    explicit CRandom(std::uint64_t seed) : m_state(seed) {}
    // Seeded unpredictably.
    static CRandom Unseeded();

    std::uint64_t NextBits();
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform in [0, 1) with single precision; never rounds up to 1.
    float NextFloat();
    // Uniform in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int Next(int min, int maxExclusive);

private:
    std::uint64_t m_state;
};

}  // namespace Vantry::Generic
