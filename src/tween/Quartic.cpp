/*
 * Computes fourth-power curves; the even power loses j's sign, so Out subtracts from 1.
 */
#include "tween/Quartic.h"

namespace Vantry::Tween {

float Quartic::In(float k) {
    return k * k * k * k;
}

float Quartic::Out(float k) {
    const float j = k - 1.0f;
    return 1.0f - j * j * j * j;
}

float Quartic::InOut(float k) {
    const float d = 2.0f * k;
    if (d < 1.0f) {
        return 0.5f * d * d * d * d;
    }
    // For k = 0.75 the result is 0.96875.
    const float g = d - 2.0f;
    return -0.5f * (g * g * g * g - 2.0f);
}

}  // namespace Vantry::Tween
