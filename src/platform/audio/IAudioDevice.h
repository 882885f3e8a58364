#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/IAudioSource.h"

namespace Vantry::Platform {

class Resources;

// Audio output: loads clips from the asset folders and makes players. Sources and clips may outlive the
// device that made them; they then fall silent.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // "FOLDER/NAME.wav" from the asset folders; none when missing or unreadable.
    virtual std::shared_ptr<const AudioClip> LoadClip(const Resources& resources, const std::string& folder,
                                                      const std::string& name) = 0;
    virtual std::unique_ptr<IAudioSource> CreateSource() = 0;
    // Advances playback time. Devices that play in real time ignore it.
    virtual void Advance(float dt) = 0;
    // False for a device that makes no sound.
    virtual bool IsAudible() const = 0;

    // Names (without ".wav") of the clips in a folder over all asset folders, sorted, each once.
    static std::vector<std::string> ListClips(const Resources& resources, const std::string& folder);
};

}  // namespace Vantry::Platform
