#pragma once

#include <memory>

#include "platform/Color.h"
#include "tween/TweenData.h"

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Tween {

// A colour node: four channels in 0..1 and their timing.
struct ColorData {
    Platform::Color m_color;
    TweenData m_tween;

    ColorData() = default;
    ColorData(Platform::Color color, TweenData tween) : m_color(color), m_tween(std::move(tween)) {}

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Tween
