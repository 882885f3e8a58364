#pragma once

#include <vector>

#include "platform/Fields.h"
#include "platform/Vector2.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/spatial/CChildWatch.h"
#include "pretend/spatial/MovableUnit.h"

namespace Vantry::Pretend {

// Moves every child node of its node along a fixed path of points, for ambient motion; rebuilds its units
// whenever a child comes or goes.
class PtdMovable : public PtdComponentBase, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdMovable)

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_pointReferences", m_pointReferences);
        v.Field("m_speed", m_speed);
        v.Field("m_shouldLoop", m_shouldLoop);
    }

    // Takes the path from the reference nodes as they stand now, and lets go of children that are freed.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // A frame in which the children changed only rebuilds the units; nothing moves in it.
    void UpdateComponent(float dt) override;

    const std::vector<MovableUnit>& Units() const { return m_children; }
    const std::vector<Platform::Vector2>& Points() const { return m_points; }

    std::vector<Platform::Node*> m_pointReferences;
    // Path segments per second.
    float m_speed = 0.3f;
    bool m_shouldLoop = false;

private:
    std::vector<Platform::Vector2> m_points;
    std::vector<MovableUnit> m_children;
    CChildWatch m_childWatch;
};

}  // namespace Vantry::Pretend
