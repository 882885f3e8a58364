#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio/AudioFadeType.h"
#include "platform/Behaviour.h"
#include "platform/audio/IAudioSource.h"
#include "util/Timer.h"

namespace Vantry::Audio {

// One pooled sound player on a node of its own; the node's active flag is its busy flag. It plays one clip
// a number of times after a delay, with optional fades, advanced by its manager every frame.
class CSound : public Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(CSound)
    using Callback = std::function<void()>;

    // Starts after `delay` seconds in a later UpdateSound. `loopCount` plays; negative plays for ever.
    void PlaySound(std::shared_ptr<const Platform::AudioClip> audioClip, int loopCount, bool isFadeInOnPlay,
                   float delay, float fadeSpeed, Callback onStopCallback = nullptr);
    void UpdateSound(float dt);

    float Volume() const;
    // Also the top of a fade-in and the volume restored on reset.
    void SetVolume(float volume);
    void FadeSound(AudioFadeType fadeType, float fadeSpeed);
    void StopFadeSound(float fadeSpeed, Callback onFadeOutCallback);
    // Stops and frees the player.
    void ResetSound();
    void StopSoundImmediate() { ResetSound(); }
    bool IsPlaying() const;
    // Empty without a clip.
    std::string GetAudioName() const;
    bool IsWaiting() const { return m_delayTimer.has_value(); }
    AudioFadeType FadeState() const { return m_fadeState; }
    int LoopCount() const { return m_loopCount; }
    float MaxVolume() const { return m_maxVolume; }

    // The player's source; made from the runtime's device on first use.
    Platform::IAudioSource* Source();
    const Platform::IAudioSource* Source() const { return const_cast<CSound*>(this)->Source(); }
    void SetAudioSource(std::unique_ptr<Platform::IAudioSource> source) { m_audioSource = std::move(source); }

private:
    void StartClip();
    static void CallOnce(Callback& callback);

    std::unique_ptr<Platform::IAudioSource> m_audioSource;
    std::optional<Chrono::Timer> m_delayTimer;
    int m_loopCount = 0;
    float m_fadeSpeed = 0.0f;
    AudioFadeType m_fadeState = AudioFadeType::IN;
    float m_maxVolume = 0.0f;
    bool m_isFadeInOnPlay = false;
    Callback m_onDoneFadeOutCallback;
    Callback m_onStopCallback;
};

}  // namespace Vantry::Audio
