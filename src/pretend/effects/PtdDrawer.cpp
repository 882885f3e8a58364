/*
 * Listens for nodes freed on the stage and clears the pointer to the tool's tip when that node
 * goes, so that users of the tip find null.
 */
#include "pretend/effects/PtdDrawer.h"

#include "platform/Node.h"

namespace Vantry::Pretend {

void PtdDrawer::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    if (m_drawArea != nullptr && GetNode().GetStage() != nullptr) {
        m_freed.Listen(*GetNode().GetStage(), [this](const Platform::Node& n) {
            if (&n == m_drawArea) {
                m_drawArea = nullptr;
            }
        });
    }
}

}  // namespace Vantry::Pretend
