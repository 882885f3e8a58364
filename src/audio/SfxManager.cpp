/*
 * Maps clip names to loaded clips and plays them on a pool of players taken from scene data.
 * InitAudioManager fills the map and marks the players free; a request then looks up its clip,
 * claims a free player and hands the clip over, and UpdateAudio advances the pool. A node's active
 * flag marks its player busy, so claiming and freeing both rest on it. Stops and volume changes
 * find their players by clip name, and empty slots in the pool are skipped.
 */
#include "audio/SfxManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"

namespace Vantry::Audio {

void SfxManager::Fields(Platform::FieldVisitor& v) {
    v.Field("m_sources", m_sources);
    v.Field("m_path", m_path);
}

bool SfxManager::AddClip(std::shared_ptr<const Platform::AudioClip> clip) {
    if (clip == nullptr || m_audioClips.count(clip->Name()) != 0) {
        return false;
    }
    // The name is copied out first because the next line gives the clip away.
    const std::string name = clip->Name();
    m_audioClips.emplace(name, std::move(clip));
    return true;
}

void SfxManager::InitAudioManager() {
    if (Platform::Runtime* rt = GetRuntime()) {
        auto& device = rt->GetAudio();
        for (const auto& name : Platform::IAudioDevice::ListClips(rt->GetResources(), m_path)) {
            AddClip(device.LoadClip(rt->GetResources(), m_path, name));
        }
        Platform::Log::Info("Sound effects: " + std::to_string(m_audioClips.size()) + " clips from '" +
                            m_path + "', " + std::to_string(m_sources.size()) + " players");
    }
    // A player listed twice would be advanced twice a frame, its delays and fades running at double speed.
    for (size_t i = 0; i < m_sources.size(); ++i) {
        const auto earlier = m_sources.begin() + static_cast<std::ptrdiff_t>(i);
        if (m_sources[i] != nullptr && std::find(m_sources.begin(), earlier, m_sources[i]) != earlier) {
            Platform::Log::Warning("Sound effects on " + GetNode().Path() + ": player " +
                                   m_sources[i]->GetNode().Path() + " listed twice; kept once");
            m_sources.erase(earlier);
            // The next entry slides into slot i, so i steps back to check it too: in A, B, A, C
            // the second A goes at i = 2, and C is then seen at 2. Slot 0 has no earlier entries
            // to match, so i cannot drop below 0 here.
            --i;
        }
    }
    // An inactive node means a free player, so the pool starts out free whatever flags the scene
    // gave its nodes.
    for (CSound* s : m_sources) {
        if (s != nullptr) {
            s->GetNode().SetActive(false);
        }
    }
}

void SfxManager::UpdateAudio(float dt) {
    for (CSound* s : m_sources) {
        if (s != nullptr) {
            s->UpdateSound(dt);
        }
    }
}

CSound* SfxManager::GetAvailableSound() {
    for (CSound* s : m_sources) {
        if (s != nullptr && !s->GetNode().IsActiveSelf()) {
            // Claimed before it is returned, so a second request in the same frame gets another
            // player.
            s->GetNode().SetActive(true);
            return s;
        }
    }
    return nullptr;
}

void SfxManager::PlaySound(const std::string& audioClipName, int loopCount, float delay, bool isFade,
                           CSound::Callback onStopCallback) {
    // The clip is looked up before a player is claimed; the other way round, an unknown name would
    // leave a player marked busy with nothing to play.
    const auto it = m_audioClips.find(audioClipName);
    if (it == m_audioClips.end()) {
        return;
    }
    if (CSound* s = GetAvailableSound()) {
        s->PlaySound(it->second, loopCount, isFade, delay, kPlayFadeSpeed, std::move(onStopCallback));
    }
}

void SfxManager::PlaySound(const SfxData& sfxData) {
    if (sfxData.m_sfxName.empty()) {
        return;
    }
    // A stop request wins over the other settings; with the fade off, the 1.0f is not used.
    if (sfxData.m_shouldStop) {
        StopAudioByName(sfxData.m_sfxName, false, 1.0f);
        return;
    }
    if (sfxData.m_shouldUnique && IsSoundPlaying(sfxData.m_sfxName)) {
        return;
    }
    // One play more than the loops it asks for; the largest count from scene data stays the largest.
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    const std::int32_t loops = sfxData.m_loopCount;
    // 0 gives 1 play, 2 gives 3, and -5 gives -1, for ever; adding 1 to the largest count would
    // overflow.
    const int plays = loops < 0 ? -1 : (loops == kMost ? kMost : loops + 1);
    PlaySound(sfxData.m_sfxName, plays, sfxData.m_delay, sfxData.m_isFadeOnPlay, nullptr);
}

void SfxManager::PlaySound(std::span<const SfxData> sfxData) {
    for (const auto& d : sfxData) {
        PlaySound(d);
    }
}

void SfxManager::StopAudioByName(const std::string& audioClipName, bool isFade, float delay) {
    for (CSound* s : m_sources) {
        if (s == nullptr || s->GetAudioName() != audioClipName) {
            continue;
        }
        // A clip still waiting for its start has nothing to fade: left to wait, it would start, and be
        // heard, only to fade away. A fade without a positive speed would never reach silence.
        if (isFade && delay > 0.0f && !s->IsWaiting()) {
            // The delay argument is the fade speed here. The player stays busy until the fade is
            // done and the callback resets it.
            s->StopFadeSound(delay, [s] { s->ResetSound(); });
        } else {
            s->ResetSound();
        }
    }
}

void SfxManager::StopAllAudio() {
    for (CSound* s : m_sources) {
        if (s != nullptr) {
            s->ResetSound();
        }
    }
}

bool SfxManager::HoldsSound(const std::string& audioClipName) const {
    for (const CSound* s : m_sources) {
        if (s != nullptr && s->GetNode().IsActiveSelf() && s->GetAudioName() == audioClipName) {
            return true;
        }
    }
    return false;
}

bool SfxManager::IsSoundPlaying(const std::string& audioClipName) const {
    for (const CSound* s : m_sources) {
        if (s != nullptr && s->IsPlaying() && s->GetAudioName() == audioClipName) {
            return true;
        }
    }
    return false;
}

void SfxManager::SetVolume(float volume) {
    m_volume = volume;
    for (CSound* s : m_sources) {
        if (s == nullptr) {
            continue;
        }
        const std::string name = s->GetAudioName();
        if (name != m_gameBGM && name != m_menuBGM && name != m_introBGM) {
            s->SetVolume(volume);
        }
    }
}

void SfxManager::SetBGMVolume(float volume) {
    m_BGMVolume = volume;
    for (CSound* s : m_sources) {
        if (s == nullptr) {
            continue;
        }
        const std::string name = s->GetAudioName();
        if (name == m_gameBGM || name == m_menuBGM) {
            s->SetVolume(volume);
        }
    }
}

// Only the names change here; volumes already set on players stay until the next volume call.
void SfxManager::SetBGMName(std::string menuBGM, std::string gameBGM, std::string introBGM) {
    m_menuBGM = std::move(menuBGM);
    m_gameBGM = std::move(gameBGM);
    m_introBGM = std::move(introBGM);
}

}  // namespace Vantry::Audio
