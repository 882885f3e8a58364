/*
 * Computes cubic curves, with InOut joining two half-size curves at 0.5.
 */
#include "tween/Cubic.h"

namespace Vantry::Tween {

float Cubic::In(float k) {
    return k * k * k;
}

float Cubic::Out(float k) {
    const float j = k - 1.0f;
    return j * j * j + 1.0f;
}

float Cubic::InOut(float k) {
    const float d = 2.0f * k;
    if (d < 1.0f) {
        return 0.5f * d * d * d;
    }
    // For k = 0.75, g is -0.5, giving 0.9375.
    const float g = d - 2.0f;
    return 0.5f * (g * g * g + 2.0f);
}

}  // namespace Vantry::Tween
