#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "audio/CSound.h"
#include "audio/IAudioManager.h"
#include "audio/SfxData.h"
#include "platform/Behaviour.h"
#include "platform/audio/AudioClip.h"

namespace Vantry::Audio {

// Sound effects and music on a fixed pool of players. Requests for unknown clips or when every player is
// busy are dropped.
class SfxManager : public Platform::Behaviour, public IAudioManager {
public:
    VANTRY_BEHAVIOUR(SfxManager)
    static constexpr float kPlayFadeSpeed = 0.5f;

    float Volume() const override { return m_volume; }
    // Effects volume: every player whose clip is none of the three music clips.
    void SetVolume(float volume) override;
    float BGMVolume() const { return m_BGMVolume; }
    // Music volume: every player of the menu or game music.
    void SetBGMVolume(float volume);
    void SetBGMName(std::string menuBGM, std::string gameBGM, std::string introBGM);

    void InitAudioManager() override;
    void OnChangeScene(int) override {}
    void UpdateAudio(float dt) override;

    // `loopCount` plays; negative plays for ever.
    void PlaySound(const std::string& audioClipName, int loopCount, float delay, bool isFade,
                   CSound::Callback onStopCallback = nullptr);
    void PlaySound(const SfxData& sfxData);
    void PlaySound(std::span<const SfxData> sfxData);
    // With `isFade`, fades out at `delay` volume units per second, then frees the player; a clip that has not
    // started yet, or a speed that is not above 0, stops at once.
    void StopAudioByName(const std::string& audioClipName, bool isFade, float delay);
    void StopAllAudio();
    bool IsSoundPlaying(const std::string& audioClipName) const;
    // A player has the clip: playing, or waiting for its delay or its first frame.
    bool HoldsSound(const std::string& audioClipName) const;

    // Scene data: the pool and the clip folder.
    std::vector<CSound*> m_sources;
    std::string m_path = "sounds";

    // Adds a loaded clip unless one of that name is there already.
    bool AddClip(std::shared_ptr<const Platform::AudioClip> clip);
    bool HasClip(const std::string& name) const { return m_audioClips.count(name) != 0; }
    size_t ClipCount() const { return m_audioClips.size(); }

    void Fields(Platform::FieldVisitor& v) override;

private:
    CSound* GetAvailableSound();

    std::map<std::string, std::shared_ptr<const Platform::AudioClip>> m_audioClips;
    float m_volume = 1.0f;
    float m_BGMVolume = 1.0f;
    std::string m_menuBGM;
    std::string m_gameBGM;
    std::string m_introBGM;
};

}  // namespace Vantry::Audio
