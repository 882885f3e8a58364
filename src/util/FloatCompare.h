#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantry::Generic {

// The engine's float comparison: a relative tolerance with a tiny absolute floor.
inline bool Approximately(float a, float b) {
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace Vantry::Generic
