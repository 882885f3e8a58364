#include "game/ScourSystem.h"

#include "audio/AudioSystem.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "core/GamePersisters.h"
#include "core/VantryEngine.h"
#include "crosspromo/CrossPromoManager.h"
#include "platform/Runtime.h"
#include "pretend/PtdPersister.h"

namespace Ostrel::Cleaning {

void ScourSystem::StartSystem(Vantry::Core::VantryEngine& engine) {
    // The game shows no adverts: the promotion popup stays off. First, so no early way out skips it.
    if (auto* promo = engine.GetSystem<CrossPromo::CrossPromoManager>()) {
        promo->SetAdsStatus(false);
    }
    m_persisters = engine.GetSystem<Vantry::Core::GamePersisters>();
    m_ptdPersister =
        m_persisters != nullptr ? m_persisters->GetPersister<Vantry::Pretend::PtdPersister>() : nullptr;
    m_sfxManager = Vantry::Audio::AudioSystem::SfxOf(&engine);
    if (m_sfxManager == nullptr) {
        return;
    }
    // Names first: the volume setters tell music from effects by them.
    m_sfxManager->SetBGMName(m_bgmMenu, m_bgmGame, m_bgmIntro);
    m_sfxManager->SetVolume(m_ptdPersister != nullptr ? m_ptdPersister->SoundVolume() : 1.0f);
    m_sfxManager->SetBGMVolume(m_ptdPersister != nullptr ? m_ptdPersister->BGMVolume() : 1.0f);
    if (StartOnce(m_bgmGame)) {
        m_currentBGM = m_bgmGame;
    }
}

void ScourSystem::OnChangeScene(int index) {
    if (m_sfxManager == nullptr) {
        return;
    }
    if (index == 0) {
        Stop(m_bgmIntro);
        Stop(m_bgmGame);
        StartOnce(m_bgmMenu);
        m_currentBGM = m_bgmMenu;
    } else if (index == 1) {
        Stop(m_bgmMenu);
        Stop(m_bgmGame);
        StartOnce(m_bgmIntro);
        m_currentBGM = m_bgmIntro;
    } else {
        Stop(m_bgmMenu);
        Stop(m_bgmIntro);
        if (StartOnce(m_bgmGame)) {
            m_currentBGM = m_bgmGame;
        }
    }
}

void ScourSystem::Stop(const char* track) {
    m_sfxManager->StopAudioByName(track, false, 1.0f);
    ApplyVolumes();
}

void ScourSystem::ApplyVolumes() {
    // Players keep the volume of what they played last, and the music setter leaves the intro alone: set
    // every player again, so a freed player plays effects at the effects volume and the intro follows the
    // music switch.
    m_sfxManager->SetVolume(m_sfxManager->Volume());
    const float music = m_sfxManager->BGMVolume();
    m_sfxManager->SetBGMVolume(music);
    for (Vantry::Audio::CSound* s : m_sfxManager->m_sources) {
        if (s != nullptr && s->GetAudioName() == m_bgmIntro) {
            s->SetVolume(music);
        }
    }
}

bool ScourSystem::StartOnce(const char* track) {
    // Music switched off for this run only: the saved music switch stays as it is.
    if (const Vantry::Platform::Runtime* rt = GetRuntime(); rt != nullptr && rt->Options().noMusic) {
        return false;
    }
    // A track started in this frame holds its player before it is heard: it counts as running.
    if (m_sfxManager->HoldsSound(track)) {
        return false;
    }
    m_sfxManager->PlaySound(track, -1, 0.0f, false);
    ApplyVolumes();
    return true;
}

bool ScourSystem::IsSoundOn() const {
    return m_sfxManager != nullptr && m_sfxManager->Volume() > 0.0f;
}

void ScourSystem::SetIsSoundOn(bool on) {
    if (m_sfxManager != nullptr) {
        m_sfxManager->SetVolume(on ? 1.0f : 0.0f);
        ApplyVolumes();
    }
}

bool ScourSystem::IsBGMOn() const {
    return m_sfxManager != nullptr && m_sfxManager->BGMVolume() > 0.0f;
}

void ScourSystem::SetIsBGMOn(bool on) {
    if (m_sfxManager != nullptr) {
        m_sfxManager->SetBGMVolume(on ? 1.0f : 0.0f);
        ApplyVolumes();
    }
}

}  // namespace Ostrel::Cleaning
