#pragma once

#include <vector>

#include "audio/IAudioManager.h"
#include "core/ISystem.h"
#include "platform/Behaviour.h"

namespace Vantry::Core {
class VantryEngine;
}

namespace Vantry::Audio {

class SfxManager;

// The global audio system: drives the audio managers on its node and below, and steps the audio device's
// clock before them each frame.
class AudioSystem : public Platform::Behaviour, public Core::ISystem {
public:
    VANTRY_BEHAVIOUR(AudioSystem)

    void InitSystem() override;
    void StartSystem(Core::VantryEngine&) override {}
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    template <class T>
    T* GetManager() const {
        for (IAudioManager* m : m_audioManagers) {
            if (auto* t = dynamic_cast<T*>(m)) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<IAudioManager*>& Managers() const { return m_audioManagers; }

    // The sound-effect manager of the engine's audio system; none without an engine, a system or a manager.
    static SfxManager* SfxOf(const Core::VantryEngine* engine);

private:
    std::vector<IAudioManager*> m_audioManagers;
};

}  // namespace Vantry::Audio
