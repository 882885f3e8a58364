/*
 * Eases along circle arcs; k must stay in 0..1, since beyond 1 the square roots turn NaN.
 */
#include "tween/Circular.h"

#include <cmath>

namespace Vantry::Tween {

float Circular::In(float k) {
    return 1.0f - std::sqrt(1.0f - k * k);
}

float Circular::Out(float k) {
    const float j = k - 1.0f;
    return std::sqrt(1.0f - j * j);
}

float Circular::InOut(float k) {
    const float d = 2.0f * k;
    if (d < 1.0f) {
        return -0.5f * (std::sqrt(1.0f - d * d) - 1.0f);
    }
    // For k = 0.75, g is -0.5 and the result about 0.933.
    const float g = d - 2.0f;
    return 0.5f * (std::sqrt(1.0f - g * g) + 1.0f);
}

}  // namespace Vantry::Tween
