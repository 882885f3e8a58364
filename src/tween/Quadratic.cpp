/*
 * Computes quadratic curves, with InOut switching parabolas at k = 0.5.
 */
#include "tween/Quadratic.h"

namespace Vantry::Tween {

float Quadratic::In(float k) {
    return k * k;
}

float Quadratic::Out(float k) {
    return (2.0f - k) * k;
}

float Quadratic::InOut(float k) {
    const float d = 2.0f * k;
    if (d < 1.0f) {
        return 0.5f * d * d;
    }
    // For k = 0.75 this gives 0.875.
    return -0.5f * ((d - 1.0f) * (d - 3.0f) - 1.0f);
}

}  // namespace Vantry::Tween
