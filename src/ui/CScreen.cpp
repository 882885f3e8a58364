/*
 * Gathers the tweens that make up a screen's transitions and registers the screen with its view
 * manager. Setup walks the node tree first, so the list is filled before the manager receives the
 * screen. The list and the manager pointer are not owned; a listener for freed nodes removes
 * whatever goes away.
 */
#include "ui/CScreen.h"

#include <algorithm>

#include "platform/ForgetFreed.h"
#include "platform/Node.h"
#include "tween/ITween.h"
#include "ui/CScreenManager.h"

namespace Vantry::UI {

void CScreen::Setup(Core::ISceneStarter& /*sceneStarter*/, IViewManager& viewManager) {
    m_viewManager = &viewManager;
    m_tweens.clear();
    CollectTweens(GetNode());
    Platform::ListenInStageOf(m_freed, GetNode(), [this](const Platform::Node& n) { Forget(n); });
    viewManager.AddView(*this, m_data.m_isDefault);
}

void CScreen::Forget(const Platform::Node& node) {
    // A part of the screen freed takes its tweens out of the screen's transitions.
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        // The cast goes across from the behaviour to its tween interface, giving the same pointer
        // type the list holds, so erase can match it.
        if (auto* tween = dynamic_cast<Tween::ITween*>(node.BehaviourAt(i))) {
            std::erase(m_tweens, tween);
        }
    }
    if (CScreenManager::IsManagerOn(node, m_viewManager)) {
        m_viewManager = nullptr;
    }
}

void CScreen::CollectTweens(Platform::Node& node) {
    for (Tween::ITween* t : node.GetBehaviours<Tween::ITween>()) {
        // Keeps each tween in the list once, in the order the walk meets it, parents before
        // children.
        if (std::find(m_tweens.begin(), m_tweens.end(), t) == m_tweens.end()) {
            m_tweens.push_back(t);
        }
    }
    for (const auto& child : node.Children()) {
        // A nested screen shows and hides with its own tweens.
        if (child->GetBehaviour<CScreen>() == nullptr) {
            CollectTweens(*child);
        }
    }
}

bool CScreen::Visible() const {
    return GetNode().IsActiveSelf();
}

void CScreen::SetVisible(bool visible) {
    GetNode().SetActive(visible);
}

}  // namespace Vantry::UI
