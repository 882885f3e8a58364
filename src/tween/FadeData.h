/*
 * Pairs a target alpha with its timing, as one step of a fade chain.
 */
#pragma once

#include <memory>

#include "tween/TweenData.h"

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Tween {

// A fade node: an alpha in 0..1 and its timing.
struct FadeData {
    float m_alpha = 0.0f;
    TweenData m_tween;

    FadeData() = default;
    FadeData(float alpha, TweenData tween) : m_alpha(alpha), m_tween(std::move(tween)) {}
    // Builds a To node, so alpha is the end value itself, with a new TimeData of its own.
    FadeData(float alpha, float duration, Easing ease, float delay)
        : m_alpha(alpha),
          m_tween(TweenType::To, ease, std::make_shared<Generic::TimeData>(duration, delay)) {}

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Tween
