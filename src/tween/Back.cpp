/*
 * Evaluates the cubic back curves for k from 0 to 1.
 */
#include "tween/Back.h"

namespace Vantry::Tween {

float Back::In(float k) {
    // Negative until k passes kS / (kS + 1), about 0.63: In(0.5) is about -0.088.
    return k * k * ((kS + 1.0f) * k - kS);
}

float Back::Out(float k) {
    const float j = k - 1.0f;
    return j * j * ((kS + 1.0f) * j + kS) + 1.0f;
}

float Back::InOut(float k) {
    const float d = 2.0f * k;
    if (d < 1.0f) {
        return 0.5f * d * d * ((kS2 + 1.0f) * d - kS2);
    }
    const float g = d - 2.0f;
    return 0.5f * (g * g * ((kS2 + 1.0f) * g + kS2) + 2.0f);
}

}  // namespace Vantry::Tween
