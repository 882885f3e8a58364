/*
 * Bends progress k along sine curves: 0.5 becomes about 0.29 (In), 0.71 (Out) or 0.5 (InOut).
 */
#include "tween/Sinusoidal.h"

#include <cmath>

namespace Vantry::Tween {

float Sinusoidal::In(float k) {
    return 1.0f - std::cos(k * kPi * 0.5f);
}

float Sinusoidal::Out(float k) {
    return std::sin(k * kPi * 0.5f);
}

float Sinusoidal::InOut(float k) {
    return 0.5f * (1.0f - std::cos(kPi * k));
}

}  // namespace Vantry::Tween
