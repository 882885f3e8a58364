/*
 * Answers an event with the sounds of the first pattern that matches it, as long as the component
 * is active. The sound manager is looked up once, at init.
 */
#include "pretend/effects/PtdAudio.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"

namespace Vantry::Pretend {

void PtdAudio::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = Audio::AudioSystem::SfxOf(sceneStarter.Engine());
}

bool PtdAudio::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const AudioEv& pattern : m_audioEvs) {
        if (!pattern.Matches(ev, scope, false)) {
            continue;
        }
        // Without a sound manager the match still counts as handled, and later patterns are not
        // tried.
        if (m_sfxManager != nullptr) {
            m_sfxManager->PlaySound(pattern.m_sfxs);
        }
        return true;
    }
    return false;
}

}  // namespace Vantry::Pretend
