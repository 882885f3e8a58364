/*
 * Computes a sine wave under an exponential envelope: In swings wider towards its end, Out dies
 * away from its start.
 */
#include "tween/Elastic.h"

#include <cmath>

#include "util/FloatCompare.h"

namespace Vantry::Tween {

namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kPeriod = 0.4f;
constexpr float kShift = 0.1f;

// The quarter-period shift gives -1 at x = 0, so InOut's halves both reach 0.5 there.
float Wave(float x) {
    return std::sin((x - kShift) * kTwoPi / kPeriod);
}
}  // namespace

float Elastic::In(float k) {
    // Unpinned, this end would come out near -0.00098.
    if (Generic::Approximately(k, 0.0f)) {
        return 0.0f;
    }
    if (Generic::Approximately(k, 1.0f)) {
        return 1.0f;
    }
    const float j = k - 1.0f;
    return -(std::exp2(10.0f * j) * Wave(j));
}

float Elastic::Out(float k) {
    if (Generic::Approximately(k, 0.0f)) {
        return 0.0f;
    }
    if (Generic::Approximately(k, 1.0f)) {
        return 1.0f;
    }
    return std::exp2(-10.0f * k) * Wave(k) + 1.0f;
}

float Elastic::InOut(float k) {
    const float j = 2.0f * k - 1.0f;
    if (2.0f * k < 1.0f) {
        return -0.5f * std::exp2(10.0f * j) * Wave(j);
    }
    return 0.5f * std::exp2(-10.0f * j) * Wave(j) + 1.0f;
}

}  // namespace Vantry::Tween
