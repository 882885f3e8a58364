/*
 * Stops the playing sounds of the sound manager when an event matches, sparing the current music
 * and, if filtered, a list of names. InitComponent looks up the manager and the PtdSystem that
 * knows the music, and StopAllSound works from these two.
 */
#include "pretend/effects/PtdStopAllSfx.h"

#include <algorithm>

#include "audio/AudioSystem.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "pretend/PtdSystem.h"

namespace Vantry::Pretend {

void PtdStopAllSfx::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Core::VantryEngine* engine = sceneStarter.Engine();
    m_sfxManager = Audio::AudioSystem::SfxOf(engine);
    m_ptdSystem = engine != nullptr ? engine->GetSystem<PtdSystem>() : nullptr;
}

bool PtdStopAllSfx::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_onStopAllSfx.Matches(ev, scope, false)) {
        return false;
    }
    StopAllSound();
    return true;
}

void PtdStopAllSfx::StopAllSound() {
    if (m_sfxManager == nullptr) {
        return;
    }
    // Read once before the loop, so all players are compared with the same music. Without a
    // PtdSystem no sound is spared as music.
    const std::string music = m_ptdSystem != nullptr ? m_ptdSystem->GetCurrentBGM() : std::string();
    for (Audio::CSound* sound : m_sfxManager->m_sources) {
        if (sound == nullptr) {
            continue;
        }
        const std::string name = sound->GetAudioName();
        // A free player has no clip: there is nothing to stop, and its empty name would match no music.
        if (name.empty() || name == music) {
            continue;
        }
        // The names must be equal to the letter, case included. With the filter off the list is
        // ignored, even if it has entries.
        if (m_isFiltered &&
            std::find(m_filteredSounds.begin(), m_filteredSounds.end(), name) != m_filteredSounds.end()) {
            continue;
        }
        sound->StopSoundImmediate();
    }
}

}  // namespace Vantry::Pretend
