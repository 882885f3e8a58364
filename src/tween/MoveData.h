/*
 * Pairs a position with its tween settings, as one step of a move chain.
 */
#pragma once

#include <memory>

#include "platform/Vector2.h"
#include "tween/TweenData.h"

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Tween {

// A move node: a position in layout units and its timing.
struct MoveData {
    Platform::Vector2 m_pos;
    TweenData m_tween;

    MoveData() = default;
    MoveData(Platform::Vector2 pos, TweenData tween) : m_pos(pos), m_tween(std::move(tween)) {}
    // tweenType decides how the position is read, as an end or an offset; a new TimeData is made
    // from duration and delay.
    MoveData(Platform::Vector2 pos, float duration, TweenType tweenType, Easing ease, float delay)
        : m_pos(pos), m_tween(tweenType, ease, std::make_shared<Generic::TimeData>(duration, delay)) {}
    // Same, but the timing is built from a range instead.
    MoveData(Platform::Vector2 pos, Generic::RangeData range, TweenType tweenType, Easing ease)
        : m_pos(pos), m_tween(tweenType, ease, std::make_shared<Generic::TimeData>(range)) {}

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Tween
