/*
 * Collects the audio managers of the node's subtree at init and passes frames and scene changes on
 * to them in the order found. The list is empty until InitSystem has run, so earlier calls reach
 * no manager.
 */
#include "audio/AudioSystem.h"

#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "platform/Node.h"
#include "platform/Runtime.h"

namespace Vantry::Audio {

void AudioSystem::InitSystem() {
    m_audioManagers = GetNode().GetBehavioursInSubtree<IAudioManager>(true);
    for (IAudioManager* m : m_audioManagers) {
        m->InitAudioManager();
    }
}

void AudioSystem::UpdateSystem(float dt) {
    // Without a runtime the clock is not stepped, but the managers still get their update.
    if (Platform::Runtime* rt = GetRuntime()) {
        rt->GetAudio().Advance(dt);
    }
    for (IAudioManager* m : m_audioManagers) {
        m->UpdateAudio(dt);
    }
}

void AudioSystem::OnChangeScene(int index) {
    for (IAudioManager* m : m_audioManagers) {
        m->OnChangeScene(index);
    }
}

SfxManager* AudioSystem::SfxOf(const Core::VantryEngine* engine) {
    const auto* audio = engine != nullptr ? engine->GetSystem<AudioSystem>() : nullptr;
    return audio != nullptr ? audio->GetManager<SfxManager>() : nullptr;
}

}  // namespace Vantry::Audio
