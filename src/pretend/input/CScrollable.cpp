/*
 * Drives a node's anchored position along a single axis, clamped between two limits. During a
 * scroll, OnScroll moves the node and UpdateScroll only measures its speed; after release,
 * UpdateScroll moves the node itself with that speed and lets it decay. The measurement compares
 * the position with m_prevPos, which is stored at the end of each update, so OnScroll leaves
 * m_prevPos alone.
 */
#include "pretend/input/CScrollable.h"

#include <algorithm>
#include <cmath>

#include "platform/LayoutRect.h"
#include "platform/Node.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::UI {

using Platform::Vector2;

namespace {
float& Component(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Component(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

CScrollable::CScrollable(Platform::Node& target, SwipeAxis axis, Vector2 limit)
    : m_target(&target),
      m_axisInt(axis == SwipeAxis::Horizontal ? 0 : 1),
      // Limits written the wrong way round still describe a range.
      m_limit(std::min(limit.x, limit.y), std::max(limit.x, limit.y)),
      m_prevPos(target.Rect().AnchoredPosition()) {}

void CScrollable::SetLimit(Vector2 limit) {
    m_limit = Vector2(std::min(limit.x, limit.y), std::max(limit.x, limit.y));
    Vector2 pos = m_target->Rect().AnchoredPosition();
    float& onAxis = Component(pos, m_axisInt);
    onAxis = ClampToLimit(onAxis);
    m_target->Rect().SetAnchoredPosition(pos);
    // Without this, a jump into the new limits during a scroll would be measured as finger speed
    // and feed the glide.
    m_prevPos = pos;
}

float CScrollable::ClampToLimit(float v) const {
    return std::clamp(v, m_limit.x, m_limit.y);
}

void CScrollable::OnScroll(Vector2 delta) {
    const Vector2 scaled = Generic::RectTransformExtensions::GetScaledPos(*m_target, delta);
    Vector2 pos = m_target->Rect().AnchoredPosition();
    float& onAxis = Component(pos, m_axisInt);
    onAxis = ClampToLimit(onAxis + Component(scaled, m_axisInt));
    m_target->Rect().SetAnchoredPosition(pos);
}

void CScrollable::UpdateScroll(float dt) {
    Platform::LayoutRect& rect = m_target->Rect();
    // A zero or broken frame time measures no speed and moves nothing.
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        m_prevPos = rect.AnchoredPosition();
        return;
    }
    if (m_scrolling) {
        const Vector2 measured = (rect.AnchoredPosition() - m_prevPos) * (1.0f / dt);
        // Smooths the speed over several frames: at dt 0.02 the new measurement weighs 0.04. The
        // cap keeps a frame longer than half a second from overshooting it.
        m_velocity = Vector2::Lerp(m_velocity, measured, std::min(2.0f * dt, 1.0f));
    } else {
        float& speed = Component(m_velocity, m_axisInt);
        // Raising the rate to dt makes the decay independent of frame rate: after 0.5 s in total,
        // 0.01 of the speed is left.
        speed *= std::pow(m_decelerationRate, dt);
        if (std::fabs(speed) < kStopSpeed) {
            speed = 0.0f;
        }
        Vector2 pos = rect.AnchoredPosition();
        float& onAxis = Component(pos, m_axisInt);
        onAxis = ClampToLimit(onAxis + speed * dt);
        rect.SetAnchoredPosition(pos);
    }
    m_prevPos = rect.AnchoredPosition();
}

}  // namespace Vantry::UI
