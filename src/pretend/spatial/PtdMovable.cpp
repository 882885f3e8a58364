/*
 * Turns the reference nodes into a list of points and keeps one MovableUnit per child, which
 * UpdateComponent advances. InitComponent has to come first, since the units are built from
 * m_points. The child watch reports both freed nodes and changed children.
 */
#include "pretend/spatial/PtdMovable.h"

#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Stage.h"

namespace Vantry::Pretend {

void PtdMovable::InitComponent(Core::ISceneStarter& /*sceneStarter*/, IGameController& /*gameController*/) {
    m_points.clear();
    for (const Platform::Node* n : m_pointReferences) {
        if (n != nullptr) {
            m_points.push_back(n->Rect().AnchoredPosition());
        }
    }
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_childWatch.Listen(*stage, [this](const Platform::Node& n) {
            // The unit goes as soon as its node is freed, so Move never runs on a node that is
            // gone.
            std::erase_if(m_children, [&](const MovableUnit& u) { return u.m_rectTransform == &n; });
        });
    }
    if (m_points.size() < 2) {
        Platform::Log::Info("movable on " + GetNode().Name() + " has a path of " +
                            std::to_string(m_points.size()) + " points; its children stay put");
    }
    // The negated comparison catches NaN as well as zero and negative speeds; infinity needs the
    // second test.
    if (!(m_speed > 0.0f) || !std::isfinite(m_speed)) {
        Platform::Log::Info("movable on " + GetNode().Name() + " has the speed " + std::to_string(m_speed) +
                            "; its children stay put");
    }
}

void PtdMovable::UpdateComponent(float dt) {
    if (m_childWatch.Changed(GetNode())) {
        m_children.clear();
        // Without a segment there is nothing to walk (and every unit would warn about it).
        if (m_points.size() >= 2) {
            for (Platform::Node* child : m_childWatch.Children()) {
                m_children.emplace_back(*child, m_points, m_speed, m_shouldLoop);
            }
        }
        return;
    }
    for (MovableUnit& u : m_children) {
        u.Move(dt);
    }
}

}  // namespace Vantry::Pretend
