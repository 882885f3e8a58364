/*
 * Declares the music manager, which keeps its place as a playlist index and an entry index within
 * it. Scene data supplies the player and the playlists; the clips are held by name.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/BgmLevelsData.h"
#include "audio/CSound.h"
#include "audio/IAudioManager.h"
#include "platform/Behaviour.h"

namespace Vantry::Audio {

// Per-scene music playlists on one player.
class BgmManager : public Platform::Behaviour, public IAudioManager {
public:
    VANTRY_BEHAVIOUR(BgmManager)

    float Volume() const override;
    void SetVolume(float volume) override;
    void InitAudioManager() override;
    void OnChangeScene(int level) override;
    void UpdateAudio(float dt) override;

    void Play(const BgmLevelData& bgmData);
    void Fade(AudioFadeType fadeType, float fadeSpeed);
    void Stop();

    int BgmIndex() const { return m_bgmIndex; }
    int BgmCount() const { return m_bgmCount; }
    bool AddClip(std::shared_ptr<const Platform::AudioClip> clip);

    // Scene data.
    CSound* m_sourceSound = nullptr;
    // Indexed by the level passed to OnChangeScene.
    std::vector<BgmLevelsData> m_bgms;
    std::string m_path = "sounds";

    void Fields(Platform::FieldVisitor& v) override;

private:
    // Must hold before m_bgms is indexed with m_bgmIndex; false until a first scene is accepted.
    bool HasPlaylist() const { return m_bgmIndex >= 0 && m_bgmIndex < static_cast<int>(m_bgms.size()); }
    void StartEntry(const BgmLevelData& bgmData);

    std::map<std::string, std::shared_ptr<const Platform::AudioClip>> m_audioClips;
    int m_bgmIndex = -1;
    int m_bgmCount = 0;
    // Set by Stop and cleared by the next accepted scene change, not by Play: an entry played in
    // between is not followed by another.
    bool m_isMute = false;
};

}  // namespace Vantry::Audio
