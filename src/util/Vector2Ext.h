/*
 * Converts, clamps and compares two-dimensional vectors one axis at a time.
 */
#pragma once

#include <array>

#include "platform/Vector2.h"
#include "util/FloatCompare.h"
#include "util/MathExtensions.h"

namespace Vantry::Generic {

class Vector2Ext {
public:
    static std::array<float, 2> ToFloats(Platform::Vector2 v) { return {v.x, v.y}; }
    static Platform::Vector2 ClampVec2(Platform::Vector2 v, Platform::Vector2 min, Platform::Vector2 max) {
        return {MathExtensions::Clamp(v.x, min.x, max.x), MathExtensions::Clamp(v.y, min.y, max.y)};
    }
    // The tolerance applies to each axis separately, not to the distance between the points, and
    // both axes must pass.
    static bool IsEqual(Platform::Vector2 lhs, Platform::Vector2 rhs) {
        return Approximately(lhs.x, rhs.x) && Approximately(lhs.y, rhs.y);
    }
};

}  // namespace Vantry::Generic
