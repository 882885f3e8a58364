#pragma once

namespace Vantry::Audio {

// A set of players driven by the audio system.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void InitAudioManager() = 0;
    // Build index of the newly loaded scene.
    virtual void OnChangeScene(int idx) = 0;
    virtual void UpdateAudio(float dt) = 0;
};

}  // namespace Vantry::Audio
