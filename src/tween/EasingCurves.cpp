/*
 * Computes stateless curves from progress k to eased progress. Out is In turned around, 1 - In(1 -
 * k), and InOut runs a half-size In up to 0.5 followed by a half-size Out. Nothing clamps k, so
 * callers keep it within 0..1; Back and Elastic results can still leave that range.
 */
#include "tween/EasingCurves.h"

#include <cmath>

#include "util/FloatCompare.h"

namespace Vantry::Tween {

namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kElasticPeriod = 0.4f;
constexpr float kElasticShift = 0.1f;
constexpr float kBounceMul = 7.5625f;

// The shift is a quarter period, so the wave is -1 at x = 0. That makes In arrive at 1 and Out
// leave from 0.
float ElasticWave(float x) {
    return std::sin((x - kElasticShift) * kTwoPi / kElasticPeriod);
}
}  // namespace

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
    // For k = 0.75, d is 1.5 and the result 0.875; both branches meet at 0.5.
    return -0.5f * ((d - 1.0f) * (d - 3.0f) - 1.0f);
}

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
    const float g = d - 2.0f;
    return 0.5f * (g * g * g + 2.0f);
}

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
    const float g = d - 2.0f;
    return -0.5f * (g * g * g * g - 2.0f);
}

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
    const float g = d - 2.0f;
    return 0.5f * (g * g * g * g * g + 2.0f);
}

float Sinusoidal::In(float k) {
    return 1.0f - std::cos(k * kPi * 0.5f);
}

float Sinusoidal::Out(float k) {
    return std::sin(k * kPi * 0.5f);
}

float Sinusoidal::InOut(float k) {
    return 0.5f * (1.0f - std::cos(kPi * k));
}

float Exponential::In(float k) {
    // Unpinned, the power would give 1/1024 at 0. The other end needs no pin, as 1024^0 is 1.
    if (Generic::Approximately(k, 0.0f)) {
        return 0.0f;
    }
    return std::pow(1024.0f, k - 1.0f);
}

float Exponential::Out(float k) {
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
        return 0.5f * std::pow(1024.0f, d - 1.0f);
    }
    return 0.5f * (2.0f - std::exp2(-10.0f * (d - 1.0f)));
}

// Beyond k = 1 the square root's argument is negative and the result NaN.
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
    const float g = d - 2.0f;
    return 0.5f * (std::sqrt(1.0f - g * g) + 1.0f);
}

float Elastic::In(float k) {
    if (Generic::Approximately(k, 0.0f)) {
        return 0.0f;
    }
    if (Generic::Approximately(k, 1.0f)) {
        return 1.0f;
    }
    // j runs from -1 to 0, so the swings grow towards the end.
    const float j = k - 1.0f;
    return -(std::exp2(10.0f * j) * ElasticWave(j));
}

float Elastic::Out(float k) {
    if (Generic::Approximately(k, 0.0f)) {
        return 0.0f;
    }
    if (Generic::Approximately(k, 1.0f)) {
        return 1.0f;
    }
    return std::exp2(-10.0f * k) * ElasticWave(k) + 1.0f;
}

float Elastic::InOut(float k) {
    const float j = 2.0f * k - 1.0f;
    if (2.0f * k < 1.0f) {
        return -0.5f * std::exp2(10.0f * j) * ElasticWave(j);
    }
    return 0.5f * std::exp2(-10.0f * j) * ElasticWave(j) + 1.0f;
}

float Back::In(float k) {
    // Negative until k reaches about 0.63, which is the pull back before the move.
    return k * k * ((kS + 1.0f) * k - kS);
}

float Back::Out(float k) {
    const float j = k - 1.0f;
    return j * j * ((kS + 1.0f) * j + kS) + 1.0f;
}

float Back::InOut(float k) {
    const float d = 2.0f * k;
    if (d < 1.0f) {
        // Uses the larger kS2 because halving the curve also halves its overshoot.
        return 0.5f * d * d * ((kS2 + 1.0f) * d - kS2);
    }
    const float g = d - 2.0f;
    return 0.5f * (g * g * ((kS2 + 1.0f) * g + kS2) + 2.0f);
}

float Bounce::In(float k) {
    return 1.0f - Out(1.0f - k);
}

float Bounce::Out(float k) {
    // Each later branch is a parabola around the middle of its hop, and the added constant is its
    // lowest point. For k = 0.5, j is about -0.045 and the result 0.765625; at k = 1 the last hop
    // gives 0.015625 + 0.984375 = 1.
    if (k < 0.36363637f) {
        return kBounceMul * k * k;
    }
    if (k < 0.72727275f) {
        const float j = k - 0.54545456f;
        return kBounceMul * j * j + 0.75f;
    }
    if (k < 0.90909094f) {
        const float j = k - 0.8181818f;
        return kBounceMul * j * j + 0.9375f;
    }
    const float j = k - 0.95454544f;
    return kBounceMul * j * j + 0.984375f;
}

float Bounce::InOut(float k) {
    if (k < 0.5f) {
        // For k = 0.25 this is 0.5 * (1 - Out(0.5)), about 0.117.
        return 0.5f * (1.0f - Out(1.0f - 2.0f * k));
    }
    return 0.5f * Out(2.0f * k - 1.0f) + 0.5f;
}

}  // namespace Vantry::Tween
