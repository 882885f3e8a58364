/*
 * Computes Out piece by piece and derives In and InOut from it by mirroring and scaling.
 */
#include "tween/Bounce.h"

namespace Vantry::Tween {

namespace {
// Lets the first hop reach 1 at k = 4/11, as 7.5625 * 16 / 121 = 1, where the next piece also
// starts at 1.
constexpr float kMul = 7.5625f;
}  // namespace

float Bounce::In(float k) {
    return 1.0f - Out(1.0f - k);
}

float Bounce::Out(float k) {
    if (k < 0.36363637f) {
        return kMul * k * k;
    }
    if (k < 0.72727275f) {
        const float j = k - 0.54545456f;
        return kMul * j * j + 0.75f;
    }
    if (k < 0.90909094f) {
        const float j = k - 0.8181818f;
        return kMul * j * j + 0.9375f;
    }
    const float j = k - 0.95454544f;
    return kMul * j * j + 0.984375f;
}

float Bounce::InOut(float k) {
    if (k < 0.5f) {
        // For k = 0.25 this is 0.5 * (1 - Out(0.5)) = 0.5 * (1 - 0.765625), about 0.117.
        return 0.5f * (1.0f - Out(1.0f - 2.0f * k));
    }
    return 0.5f * Out(2.0f * k - 1.0f) + 0.5f;
}

}  // namespace Vantry::Tween
