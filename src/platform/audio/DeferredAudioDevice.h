#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/IAudioDevice.h"

namespace Vantry::Platform {

// Stands in for a device that is opened later (once the first frame is on the screen, so that opening the
// sound library does not hold it up). Clips loaded and players made before then are kept, and what was
// asked of them (a clip, a volume, a play) is done when the device opens; until then a player asked to play
// counts as playing, so music started at boot is not skipped over.
class DeferredAudioDevice : public IAudioDevice {
public:
    using Opener = std::function<std::unique_ptr<IAudioDevice>()>;

    explicit DeferredAudioDevice(Opener open);
    ~DeferredAudioDevice() override;

    // Opens the device, the first time only, and hands it what was asked before. An opener that gives none
    // leaves the sound silent.
    void Open();
    bool IsOpen() const { return m_device != nullptr; }

    std::shared_ptr<const AudioClip> LoadClip(const Resources& resources, const std::string& folder,
                                              const std::string& name) override;
    std::unique_ptr<IAudioSource> CreateSource() override;
    void Advance(float dt) override;
    // True until it is open and known to be silent.
    bool IsAudible() const override;

    class Clip;
    struct Player;

private:
    Opener m_open;
    std::unique_ptr<IAudioDevice> m_device;
    std::vector<std::weak_ptr<Clip>> m_clips;
    std::vector<std::weak_ptr<Player>> m_players;
};

}  // namespace Vantry::Platform
