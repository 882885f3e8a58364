#pragma once

#include <memory>
#include <vector>

#include "platform/audio/IAudioDevice.h"

namespace Vantry::Platform {

struct MixerLibrary;

// Sound through SDL2_mixer: each source is one mixer channel.
class MixerAudioDevice : public IAudioDevice {
public:
    // The mixer device, or the silent one (with one log line) when the machine cannot open audio or the
    // mixer library is missing (none).
    static std::unique_ptr<IAudioDevice> OpenOrSilent();
    static std::unique_ptr<IAudioDevice> OpenOrSilent(const MixerLibrary* library);
    ~MixerAudioDevice() override;

    std::shared_ptr<const AudioClip> LoadClip(const Resources& resources, const std::string& folder,
                                              const std::string& name) override;
    std::unique_ptr<IAudioSource> CreateSource() override;
    void Advance(float) override {}
    bool IsAudible() const override { return true; }

    // Channel bookkeeping shared with the sources; `open` turns false when the device closes.
    struct Channels {
        const MixerLibrary* mix = nullptr;
        bool open = true;
        int allocated = 0;
        std::vector<int> free;
        int next = 0;
        int Take();
        void Give(int channel);
    };

private:
    explicit MixerAudioDevice(const MixerLibrary& library);
    const MixerLibrary& m_mix;
    std::shared_ptr<Channels> m_channels = std::make_shared<Channels>();
};

}  // namespace Vantry::Platform
