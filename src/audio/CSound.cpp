/*
 * Plays one clip at a time through an audio source, as a small state machine stepped by
 * UpdateSound. PlaySound only queues: it sets the clip, the delay and the loop count. UpdateSound
 * waits out the delay, moves a running fade, and starts, repeats or ends the clip. ResetSound
 * brings the player back to idle and switches its node off.
 */
#include "audio/CSound.h"

#include "platform/Node.h"
#include "platform/Runtime.h"

namespace Vantry::Audio {

Platform::IAudioSource* CSound::Source() {
    // Created on first use; while there is no runtime, each call tries again.
    if (m_audioSource == nullptr) {
        if (Platform::Runtime* rt = GetRuntime()) {
            m_audioSource = rt->GetAudio().CreateSource();
        }
    }
    return m_audioSource.get();
}

void CSound::CallOnce(Callback& callback) {
    // Dropped before the call: the callback may set a new one.
    Callback call = std::move(callback);
    // A moved-from callback need not be empty, so it is cleared explicitly.
    callback = nullptr;
    if (call) {
        call();
    }
}

void CSound::PlaySound(std::shared_ptr<const Platform::AudioClip> audioClip, int loopCount,
                       bool isFadeInOnPlay, float delay, float fadeSpeed, Callback onStopCallback) {
    if (auto* source = Source()) {
        source->SetClip(std::move(audioClip));
    }
    m_delayTimer.emplace(delay);
    m_fadeSpeed = fadeSpeed;
    m_loopCount = loopCount;
    m_isFadeInOnPlay = isFadeInOnPlay;
    if (isFadeInOnPlay) {
        if (auto* source = Source()) {
            source->SetVolume(0.0f);
        }
        m_fadeState = AudioFadeType::IN;
    }
    // Without a new callback, one set earlier stays in force.
    if (onStopCallback) {
        m_onStopCallback = std::move(onStopCallback);
    }
}

void CSound::StartClip() {
    auto* source = Source();
    if (source == nullptr) {
        return;
    }
    // Applied at every start, so each repeat fades in anew.
    if (m_isFadeInOnPlay) {
        source->SetVolume(0.0f);
        m_fadeState = AudioFadeType::IN;
    }
    source->Play();
}

void CSound::UpdateSound(float dt) {
    if (m_delayTimer) {
        // True means the delay is still running; fades and playback wait with it.
        if (m_delayTimer->UpdateTimer(dt)) {
            return;
        }
        m_delayTimer.reset();
    }
    auto* source = Source();
    if (source == nullptr) {
        return;
    }
    if (m_fadeState == AudioFadeType::IN) {
        // The volume is tested before it is stepped, so a fade ends one update after reaching its
        // goal. With speed 1, dt 0.25 and a maximum of 1, four updates go from 0 to 1 and the
        // fifth ends the fade.
        if (source->Volume() < m_maxVolume) {
            source->SetVolume(source->Volume() + m_fadeSpeed * dt);
        } else {
            m_fadeState = AudioFadeType::NONE;
        }
    } else if (m_fadeState == AudioFadeType::OUT) {
        if (source->Volume() > 0.0f) {
            source->SetVolume(source->Volume() - m_fadeSpeed * dt);
        } else {
            m_fadeState = AudioFadeType::NONE;
            CallOnce(m_onDoneFadeOutCallback);
            // The callback may have queued a new clip; it waits out its own delay.
            if (m_delayTimer) {
                return;
            }
        }
    }
    if (source->IsPlaying()) {
        return;
    }
    // Counts the plays still to come: from an idle source, a count of 2 plays the clip twice, then
    // the third pass ends it. A negative count repeats without end.
    if (m_loopCount > 0) {
        --m_loopCount;
        StartClip();
    } else if (m_loopCount == 0) {
        // Must come before the reset, which clears this callback.
        CallOnce(m_onStopCallback);
        ResetSound();
    } else if (m_fadeState != AudioFadeType::OUT) {
        StartClip();
    }
}

float CSound::Volume() const {
    const auto* source = Source();
    return source == nullptr ? 0.0f : source->Volume();
}

void CSound::SetVolume(float volume) {
    // Also the level that later fade-ins climb to and that ResetSound restores.
    m_maxVolume = volume;
    if (auto* source = Source()) {
        source->SetVolume(volume);
    }
}

void CSound::FadeSound(AudioFadeType fadeType, float fadeSpeed) {
    m_fadeState = fadeType;
    m_fadeSpeed = fadeSpeed;
}

void CSound::StopFadeSound(float fadeSpeed, Callback onFadeOutCallback) {
    FadeSound(AudioFadeType::OUT, fadeSpeed);
    m_onDoneFadeOutCallback = std::move(onFadeOutCallback);
}

void CSound::ResetSound() {
    if (auto* source = Source()) {
        source->Stop();
        source->SetClip(nullptr);
        // Undoes a fade-out, which would otherwise leave the next clip silent unless it fades in.
        source->SetVolume(m_maxVolume);
    }
    m_isFadeInOnPlay = false;
    m_fadeState = AudioFadeType::NONE;
    m_loopCount = 0;
    m_onDoneFadeOutCallback = nullptr;
    m_onStopCallback = nullptr;
    // BgmManager reads the inactive node as the end of the entry.
    GetNode().SetActive(false);
}

bool CSound::IsPlaying() const {
    const auto* source = Source();
    return source != nullptr && source->IsPlaying();
}

std::string CSound::GetAudioName() const {
    const auto* source = Source();
    return source != nullptr && source->Clip() != nullptr ? source->Clip()->Name() : std::string();
}

}  // namespace Vantry::Audio
