#pragma once

#include "platform/Vector2.h"

namespace Vantry::Generic {

// One straight segment of a path. Progress runs from 0 at Min to 1 at Max; moving back is twice as fast.
class Waypoint {
public:
    using Vector2 = Platform::Vector2;

    Waypoint(Vector2 start, Vector2 end, float speed) : m_speed(speed), m_min(start), m_max(end) {}

    // True while still on the segment, false once it has run off either end.
    bool Moving(float dt, bool isBackwards);
    void Reset() {
        m_progress = 0.0f;
        m_cur = m_min;
    }

    Vector2 Cur() const { return m_cur; }
    Vector2 Min() const { return m_min; }
    Vector2 Max() const { return m_max; }
    Vector2 Mid() const { return (m_min + m_max) / 2.0f; }
    float Length() const { return Vector2::Distance(m_min, m_max); }
    float Progress() const { return m_progress; }
    void SetProgress(float progress) { m_progress = progress; }

    float m_speed;

private:
    Vector2 m_cur;
    Vector2 m_min;
    Vector2 m_max;
    float m_progress = 0.0f;
};

}  // namespace Vantry::Generic
