#pragma once

#include <memory>
#include <vector>

#include "platform/audio/IAudioDevice.h"

namespace Vantry::Platform {

// Makes no sound but keeps exact time: a source plays from Play until Advance has moved it through the
// clip's length. For tests and machines without sound.
class SilentAudioDevice : public IAudioDevice {
public:
    std::shared_ptr<const AudioClip> LoadClip(const Resources& resources, const std::string& folder,
                                              const std::string& name) override;
    std::unique_ptr<IAudioSource> CreateSource() override;
    void Advance(float dt) override;
    bool IsAudible() const override { return false; }

    // Shared between a source and the device, so either may go first.
    struct Playhead {
        std::shared_ptr<const AudioClip> clip;
        bool playing = false;
        float elapsed = 0.0f;
        float volume = 1.0f;
    };

private:
    std::vector<std::weak_ptr<Playhead>> m_playheads;
};

}  // namespace Vantry::Platform
