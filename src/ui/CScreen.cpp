#include "ui/CScreen.h"

#include <algorithm>

#include "platform/Node.h"
#include "tween/ITween.h"

namespace Vantry::UI {

void CScreen::Setup(Core::ISceneStarter& /*sceneStarter*/, IViewManager& viewManager) {
    m_viewManager = &viewManager;
    m_tweens.clear();
    CollectTweens(GetNode());
    viewManager.AddView(*this, m_data.m_isDefault);
}

void CScreen::CollectTweens(Platform::Node& node) {
    for (Tween::ITween* t : node.GetBehaviours<Tween::ITween>()) {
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
