/*
 * Computes fifth-power curves; the odd power keeps j negative, so Out adds 1.
 */
#include "tween/Quintic.h"

namespace Vantry::Tween {

float Quintic::In(float k) {
    return k * k * k * k * k;
}

float Quintic::Out(float k) {
    const float j = k - 1.0f;
    return j * j * j * j * j + 1.0f;
}

float Quintic::InOut(float k) {
    const float d = 2.0f * k;
    if (d < 1.0f) {
        return 0.5f * d * d * d * d * d;
    }
    // For k = 0.75 the result is 0.984375.
    const float g = d - 2.0f;
    return 0.5f * (g * g * g * g * g + 2.0f);
}

}  // namespace Vantry::Tween
