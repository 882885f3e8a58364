#include "pretend/spatial/MovableUnit.h"

#include <cmath>

#include "platform/Node.h"

namespace Vantry::Pretend {

MovableUnit::MovableUnit(Platform::Node& rt, std::span<const Platform::Vector2> points, float speed,
                         bool shouldLoop)
    : m_rectTransform(&rt),
      m_pathway(points, speed),
      m_shouldLoop(shouldLoop),
      m_hasPace(std::isfinite(speed) && speed > 0.0f) {
    m_pathway.SetProgress(rt.Rect().AnchoredPosition());
}

void MovableUnit::Move(float dt) {
    // Without time a segment at its start would count as run off and be skipped.
    if (!m_hasPace || m_pathway.WayPoints().empty() || !(dt > 0.0f)) {
        return;
    }
    if (m_pathway.Moving(dt, false)) {
        m_rectTransform->Rect().SetAnchoredPosition(m_pathway.Cur());
        return;
    }
    if (m_shouldLoop) {
        m_pathway.Reset();
    }
}

}  // namespace Vantry::Pretend
