#pragma once

#include <memory>

#include "platform/Vector2.h"
#include "tween/TweenData.h"

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Tween {

// A scale node: a local scale (x, y) and its timing.
struct ScaleData {
    Platform::Vector2 m_scale;
    TweenData m_tween;

    ScaleData() = default;
    ScaleData(Platform::Vector2 scale, TweenData tween) : m_scale(scale), m_tween(std::move(tween)) {}
    ScaleData(Platform::Vector2 scale, float duration, Easing ease, float delay)
        : m_scale(scale),
          m_tween(TweenType::To, ease, std::make_shared<Generic::TimeData>(duration, delay)) {}

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Tween
