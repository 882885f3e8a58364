/*
 * Checks its node's children on each update and either advances the present row or replaces it.
 */
#include "pretend/spatial/PtdAllignable.h"

#include "platform/Node.h"
#include "platform/Stage.h"

namespace Vantry::Pretend {

void PtdAllignable::InitComponent(Core::ISceneStarter& /*sceneStarter*/,
                                  IGameController& /*gameController*/) {
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_children.Listen(*stage, [this](const Platform::Node& n) {
            // The row holds bare node pointers, so a freed child's glide has to go before the next
            // Arrange writes through it.
            if (m_arranger) {
                m_arranger->Forget(n);
            }
        });
    }
}

void PtdAllignable::UpdateComponent(float dt) {
    if (!m_children.Changed(GetNode())) {
        if (m_arranger) {
            m_arranger->Arrange(dt);
        }
        return;
    }
    if (m_children.Children().empty()) {
        m_arranger.reset();
        return;
    }
    // Glides start from where the children stand now, so a rebuild in mid-glide carries on from
    // there.
    m_arranger = std::make_unique<CAlligner>(m_children.Children(), m_duration, m_spacing);
}

}  // namespace Vantry::Pretend
