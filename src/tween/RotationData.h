#pragma once

#include <memory>

#include "tween/TweenData.h"

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Tween {

// A rotation node: an angle in degrees and its timing.
struct RotationData {
    float m_rotation = 0.0f;
    TweenData m_tween;

    RotationData() = default;
    RotationData(float rot, TweenData tween) : m_rotation(rot), m_tween(std::move(tween)) {}
    RotationData(float rot, float duration, Easing ease, float delay)
        : m_rotation(rot),
          m_tween(TweenType::To, ease, std::make_shared<Generic::TimeData>(duration, delay)) {}

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Tween
