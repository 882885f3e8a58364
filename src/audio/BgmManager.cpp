/*
 * Plays the playlist of the current scene on one CSound. A scene change picks the playlist and
 * starts its first entry; UpdateAudio then drives the player each frame and moves on when an entry
 * is over. The sign for that is the active flag of the player's node: CSound::ResetSound clears it
 * and StartEntry sets it. Entries name their clips, so the clips must be loaded before an entry
 * can start.
 */
#include "audio/BgmManager.h"

#include "platform/Fields.h"
#include "platform/Node.h"
#include "platform/Runtime.h"

namespace Vantry::Audio {

namespace {
// Volume per second: a fade from 1 to 0 takes about one second.
constexpr float kSwitchFadeSpeed = 1.0f;
}

void BgmManager::Fields(Platform::FieldVisitor& v) {
    v.Field("m_sourceSound", m_sourceSound);
    v.Field("m_bgms", m_bgms);
    v.Field("m_path", m_path);
}

// False for a null clip or a name already held; the first clip under a name stays.
bool BgmManager::AddClip(std::shared_ptr<const Platform::AudioClip> clip) {
    if (clip == nullptr) {
        return false;
    }
    const std::string name = clip->Name();
    return m_audioClips.emplace(name, std::move(clip)).second;
}

void BgmManager::InitAudioManager() {
    Platform::Runtime* rt = GetRuntime();
    if (rt == nullptr) {
        return;
    }
    for (const auto& name : Platform::IAudioDevice::ListClips(rt->GetResources(), m_path)) {
        AddClip(rt->GetAudio().LoadClip(rt->GetResources(), m_path, name));
    }
}

float BgmManager::Volume() const {
    return m_sourceSound == nullptr ? 0.0f : m_sourceSound->Volume();
}

void BgmManager::SetVolume(float volume) {
    if (m_sourceSound != nullptr) {
        m_sourceSound->SetVolume(volume);
    }
}

void BgmManager::OnChangeScene(int level) {
    // An index without a playlist, or the one already current, leaves the music as it is.
    if (level < 0 || level >= static_cast<int>(m_bgms.size()) || level == m_bgmIndex) {
        return;
    }
    m_isMute = false;
    m_bgmIndex = level;
    m_bgmCount = 0;
    const auto& list = m_bgms[static_cast<size_t>(level)].m_bgmLevels;
    if (!list.empty()) {
        Play(list.front());
    }
}

void BgmManager::StartEntry(const BgmLevelData& bgmData) {
    const auto it = m_audioClips.find(bgmData.m_name);
    if (it == m_audioClips.end() || m_sourceSound == nullptr) {
        return;
    }
    // A player freed by the end of a playlist or a stop is taken again, or its next update would skip ahead.
    m_sourceSound->GetNode().SetActive(true);
    m_sourceSound->PlaySound(it->second, bgmData.m_loopCount, bgmData.m_isFadeOnStart, bgmData.m_fadeSpeed,
                             kSwitchFadeSpeed);
}

void BgmManager::Play(const BgmLevelData& bgmData) {
    if (m_audioClips.count(bgmData.m_name) == 0 || m_sourceSound == nullptr) {
        return;
    }
    if (m_sourceSound->IsPlaying() && m_sourceSound->Volume() > 0.0f) {
        // The entry is captured by value because the callback runs frames later, when the fade is
        // done. Another Play during the fade replaces the callback, so the last request wins.
        m_sourceSound->StopFadeSound(kSwitchFadeSpeed, [this, bgmData] {
            // The fade-out left the player silent; an entry that does not fade in starts at its volume.
            if (!bgmData.m_isFadeOnStart) {
                m_sourceSound->SetVolume(m_sourceSound->MaxVolume());
            }
            StartEntry(bgmData);
        });
    } else {
        StartEntry(bgmData);
    }
}

void BgmManager::UpdateAudio(float dt) {
    if (!HasPlaylist() || m_sourceSound == nullptr) {
        return;
    }
    // Once muted by Stop, the player is still updated but no next entry is picked, although its
    // node is inactive.
    if (m_sourceSound->GetNode().IsActiveSelf() || m_isMute) {
        m_sourceSound->UpdateSound(dt);
        return;
    }
    const auto& list = m_bgms[static_cast<size_t>(m_bgmIndex)].m_bgmLevels;
    if (list.empty()) {
        return;
    }
    // Wraps at the end: with three entries the count goes 0, 1, 2, 0, and a single entry repeats.
    m_bgmCount = m_bgmCount + 1 >= static_cast<int>(list.size()) ? 0 : m_bgmCount + 1;
    m_sourceSound->GetNode().SetActive(true);
    Play(list[static_cast<size_t>(m_bgmCount)]);
}

void BgmManager::Fade(AudioFadeType fadeType, float fadeSpeed) {
    if (m_sourceSound != nullptr) {
        m_sourceSound->FadeSound(fadeType, fadeSpeed);
    }
}

void BgmManager::Stop() {
    m_isMute = true;
    if (m_sourceSound != nullptr) {
        m_sourceSound->ResetSound();
    }
}

}  // namespace Vantry::Audio
