/*
 * Advances progress along a segment and interpolates the current point from it.
 */
#include "util/Waypoint.h"

#include "util/MathExtensions.h"

namespace Vantry::Generic {

bool Waypoint::Moving(float dt, bool isBackwards) {
    const float f = isBackwards ? -2.0f : 1.0f;
    const float p = m_progress + f * m_speed * dt;
    const float clamped = MathExtensions::Clamp(p, 0.0f, 1.0f);
    m_cur = Vector2::Lerp(m_min, m_max, clamped);
    m_progress = clamped;
    // Tests the unclamped value: landing exactly on 1 still counts as moving, landing exactly on 0
    // does not.
    return p > 0.0f && p <= 1.0f;
}

}  // namespace Vantry::Generic
