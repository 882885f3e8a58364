/*
 * Owns the view manager of a scene and passes screen requests, listeners and frame updates on to
 * it. InitSceneController creates it and must come first: until then updates and listeners are
 * ignored and ShowScreen returns false. Nodes freed in the stage are reported to the view manager
 * so it can forget them.
 */
#include "ui/CScreenManager.h"

#include "platform/Node.h"
#include "platform/Stage.h"

namespace Vantry::UI {

void CScreenManager::InitSceneController(Core::ISceneStarter& sceneStarter) {
    m_viewManager =
        std::make_unique<CViewManager>(m_transitionType, m_isStackable, m_onShowTweenId, m_onHideTweenId);
    // The list of pointers cannot be passed as one of another pointer type, so each is converted
    // on its own.
    std::vector<IViewComponent*> components;
    components.reserve(m_viewComponents.size());
    for (ViewComponent* vc : m_viewComponents) {
        components.push_back(vc);
    }
    m_viewManager->SetupViewComponents(sceneStarter, components);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        // The callback uses m_viewManager unchecked, which is why listening starts only after it
        // has been created.
        m_freed.Listen(*stage, [this](const Platform::Node& n) { m_viewManager->ForgetNode(n); });
    }
}

void CScreenManager::UpdateSceneController(float dt) {
    if (m_viewManager != nullptr) {
        m_viewManager->UpdateViewManager(dt);
    }
}

bool CScreenManager::IsManagerOn(const Platform::Node& node, const IViewManager* viewManager) {
    if (viewManager == nullptr) {
        return false;
    }
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        const auto* manager = dynamic_cast<const CScreenManager*>(node.BehaviourAt(i));
        // Compares identity, so a node carrying a different screen manager does not match.
        if (manager != nullptr && manager->ViewManager() == viewManager) {
            return true;
        }
    }
    return false;
}

bool CScreenManager::ShowScreen(const std::string& screenId, bool flag) {
    return m_viewManager != nullptr && m_viewManager->SwitchView(screenId, flag);
}

void CScreenManager::AddScreenListener(IViewListener& listener) {
    if (m_viewManager != nullptr) {
        m_viewManager->AddViewListener(listener);
    }
}

}  // namespace Vantry::UI
