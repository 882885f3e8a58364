#include "audio/AudioSystem.h"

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

}  // namespace Vantry::Audio
