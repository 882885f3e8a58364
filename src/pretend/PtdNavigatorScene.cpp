/*
 * Turns a received event into a scene change: the first pattern in list order that matches plays
 * its sounds and asks the game controller for its scene, and later patterns are not tried.
 */
#include "pretend/PtdNavigatorScene.h"

#include <string>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "pretend/IGameController.h"

namespace Vantry::Pretend {

void PtdNavigatorScene::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_gameController = &gameController;
    m_sfxManager = Audio::AudioSystem::SfxOf(sceneStarter.Engine());
}

bool PtdNavigatorScene::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base call comes before the check, so a change it makes to the active state already
    // counts for this event.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const NavigatorSceneEv& pattern : m_navSceneEvs) {
        if (!pattern.Matches(ev, scope, false)) {
            continue;
        }
        if (!pattern.m_sfxs.empty() && m_sfxManager != nullptr) {
            m_sfxManager->PlaySound(pattern.m_sfxs);
        }
        if (m_gameController != nullptr) {
            // A copy: leaving may be refused, and the call must not depend on this pattern staying put.
            const std::string sceneId = pattern.m_sceneId;
            m_gameController->ToScene(sceneId);
        }
        // True says that a pattern matched, even when the scene change was refused.
        return true;
    }
    return false;
}

}  // namespace Vantry::Pretend
