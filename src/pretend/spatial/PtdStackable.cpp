/*
 * Leaves the arranging of the children to a CStacker, which is replaced when the child watch
 * reports a change and advanced otherwise. Without children there is no stacker.
 */
#include "pretend/spatial/PtdStackable.h"

#include "platform/Node.h"
#include "platform/Stage.h"

namespace Vantry::Pretend {

void PtdStackable::InitComponent(Core::ISceneStarter& /*sceneStarter*/, IGameController& /*gameController*/) {
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_children.Listen(*stage, [this](const Platform::Node& n) {
            // Told at once, because the stack is rebuilt only in the next update and the old
            // stacker lives until then.
            if (m_stacker) {
                m_stacker->Forget(n);
            }
        });
    }
}

void PtdStackable::UpdateComponent(float dt) {
    if (!m_children.Changed(GetNode())) {
        if (m_stacker) {
            m_stacker->Arrange(dt);
        }
        return;
    }
    if (m_children.Children().empty()) {
        m_stacker.reset();
        return;
    }
    m_stacker = std::make_unique<CStacker>(m_children.Children(), m_startPos, m_axis, m_direction, m_spacing,
                                           m_duration);
}

}  // namespace Vantry::Pretend
