#pragma once

#include "platform/Vector2.h"
#include "pretend/input/SwipeAxis.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::UI {

// Moves one node along one axis between two limits: it follows the finger while scrolling and glides on
// after release with a speed that dies away quickly.
class CScrollable {
public:
    // Fraction of the gliding speed left after one second.
    static constexpr float m_decelerationRate = 0.0001f;
    // A glide slower than this, in layout units per second, stops.
    static constexpr float kStopSpeed = 1.0f;

    // `limit.x` is the lower and `limit.y` the upper bound of the position on the axis.
    CScrollable(Platform::Node& target, SwipeAxis axis, Platform::Vector2 limit);

    void UpdateScroll(float dt);
    void OnBeginScroll() { m_scrolling = true; }
    // `delta` in screen pixels; only its component on the axis moves the node.
    void OnScroll(Platform::Vector2 delta);
    void OnEndScroll() { m_scrolling = false; }

    bool IsScrolling() const { return m_scrolling; }
    Platform::Vector2 Velocity() const { return m_velocity; }
    int AxisIndex() const { return m_axisInt; }
    Platform::Vector2 Limit() const { return m_limit; }
    // New limits, either way round; the target is moved into them at once.
    void SetLimit(Platform::Vector2 limit);

private:
    float ClampToLimit(float v) const;

    Platform::Node* m_target;
    int m_axisInt;
    Platform::Vector2 m_limit;
    Platform::Vector2 m_velocity;
    Platform::Vector2 m_prevPos;
    bool m_scrolling = false;
};

}  // namespace Vantry::UI
