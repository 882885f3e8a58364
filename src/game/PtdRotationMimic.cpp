/*
 * Copies the target's world rotation onto this node, once at initialisation and again on each
 * update; with no target the node keeps the rotation it has.
 */
#include "game/PtdRotationMimic.h"

#include "platform/Node.h"

namespace Ostrel::Cleaning {

void PtdRotationMimic::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                     Vantry::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    UpdateComponent(0.0f);
}

void PtdRotationMimic::UpdateComponent(float /*dt*/) {
    if (m_mimicTarget != nullptr) {
        GetNode().Rect().SetWorldRotation(m_mimicTarget->Rect().WorldRotation());
    }
}

void PtdRotationMimic::Update(float dt) {
    // UpdateComponent copies without asking whether the component is active, so this path checks
    // first.
    if (IsActive()) {
        UpdateComponent(dt);
    }
}

}  // namespace Ostrel::Cleaning
