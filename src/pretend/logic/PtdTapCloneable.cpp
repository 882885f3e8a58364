/*
 * Passes taps on its object to the core set through InitController, along with the node that
 * should receive the copy. InitComponent registers the tap listener and settles the receiving
 * node, and Forget clears each stored pointer when its node is freed.
 */
#include "pretend/logic/PtdTapCloneable.h"

#include "platform/Node.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "pretend/input/CGestureHandler.h"
#include "pretend/logic/PtdTapCloneableCore.h"

namespace Vantry::Pretend {

void PtdTapCloneable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Platform::Node& n) { Forget(n); });
    }
    if (Owner() != nullptr) {
        UI::CGestureHandler& gestures = Owner()->InitGestureHandler();
        gestures.SetTappable();
        gestures.OnTapListeners().Add([this](Platform::Vector2 pos) { OnTap(pos); }, ListenerOwner());
    }
    m_rectTransform = &GetNode();
    if (m_clonedArea == nullptr) {
        m_clonedArea = m_rectTransform;
    }
}

void PtdTapCloneable::OnTap(Platform::Vector2 pos) {
    // The controller is null until the core's own InitComponent hands itself over, and again after
    // the core's node is freed; taps then have no effect.
    if (IsTappable() && m_controller != nullptr) {
        m_controller->ClonedOnTarget(m_clonedArea, pos, false);
    }
}

void PtdTapCloneable::Forget(const Platform::Node& node) {
    if (&node == m_clonedArea) {
        m_clonedArea = nullptr;
    }
    if (&node == m_rectTransform) {
        m_rectTransform = nullptr;
    }
    if (m_controller != nullptr && &node == &m_controller->GetNode()) {
        m_controller = nullptr;
    }
}

}  // namespace Vantry::Pretend
