/*
 * Computes curves that change by a factor of 1024 across the range, which never quite reaches
 * zero, hence the pinned ends.
 */
#include "tween/Exponential.h"

#include <cmath>

#include "util/FloatCompare.h"

namespace Vantry::Tween {

float Exponential::In(float k) {
    if (Generic::Approximately(k, 0.0f)) {
        return 0.0f;
    }
    return std::pow(1024.0f, k - 1.0f);
}

float Exponential::Out(float k) {
    // Without the pin, k = 1 would give about 0.99902.
    if (Generic::Approximately(k, 1.0f)) {
        return 1.0f;
    }
    return 1.0f - std::exp2(-10.0f * k);
}

float Exponential::InOut(float k) {
    if (Generic::Approximately(k, 0.0f)) {
        return 0.0f;
    }
    if (Generic::Approximately(k, 1.0f)) {
        return 1.0f;
    }
    const float d = 2.0f * k;
    if (d < 1.0f) {
        // For k = 0.25, d is 0.5 and the result 0.015625.
        return 0.5f * std::pow(1024.0f, d - 1.0f);
    }
    return 0.5f * (2.0f - std::exp2(-10.0f * (d - 1.0f)));
}

}  // namespace Vantry::Tween
