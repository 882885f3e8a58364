/*
 * Turns a tap into a SwitchView request and mirrors the visibility of one view onto a list of
 * nodes. Setup connects both directions: the gesture handler leads to OnTap, and the view manager
 * calls back OnChangeVisibility.
 */
#include "ui/ScreenNavigator.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "platform/ForgetFreed.h"
#include "platform/Node.h"
#include "pretend/input/CGestureHandler.h"
#include "ui/CScreenManager.h"

namespace Vantry::UI {

ScreenNavigator::ScreenNavigator() = default;
ScreenNavigator::~ScreenNavigator() = default;

void ScreenNavigator::Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) {
    m_sfxManager = Audio::AudioSystem::SfxOf(sceneStarter.Engine());
    m_viewManager = &viewManager;
    Platform::ListenInStageOf(m_freed, GetNode(), [this](const Platform::Node& n) {
        if (CScreenManager::IsManagerOn(n, m_viewManager)) {
            m_viewManager = nullptr;
        }
    });
    m_tapHandler = std::make_unique<CGestureHandler>(GetNode());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners() += [this](Platform::Vector2 /*pos*/) { OnTap(); };
    // A button with no nodes to toggle does not register, so it is not called on changes.
    if (!m_listeners.empty()) {
        viewManager.AddViewListener(*this);
    }
}

void ScreenNavigator::OnDestroy() {
    // The handler's tap callback captures this button, so the handler goes when the button is
    // destroyed.
    m_tapHandler.reset();
}

void ScreenNavigator::OnTap() {
    if (m_viewManager == nullptr || !m_viewManager->SwitchView(m_data.m_viewId, m_data.m_flag)) {
        return;
    }
    if (m_sfxManager != nullptr) {
        m_sfxManager->PlaySound(m_data.m_sfx);
    }
}

void ScreenNavigator::OnChangeVisibility(const std::string& viewId, ViewState state) {
    if (viewId != m_data.m_viewId) {
        return;
    }
    // The nodes follow the start of a transition: WillDisappear already turns them off, and
    // DidDisappear only repeats the same value.
    const bool show = state == ViewState::WillAppear || state == ViewState::DidAppear;
    for (Platform::Node* n : m_listeners) {
        if (n != nullptr) {
            n->SetActive(show);
        }
    }
}

}  // namespace Vantry::UI
