/*
 * Starts the menu scene and carries out its buttons' requests. StartSceneController finds the
 * systems, sets the markers and plays the opening sounds, then gathers the tweens under the main
 * screen. PlayIntroGroup plays them in the order of m_introTweenNames, each completion moving
 * m_indexTween on, while UpdateSceneController passes the frame time to the chainer. The toggles
 * change ScourSystem first and then set the markers from it.
 */
#include "game/ScourMenu.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "game/ScourSystem.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "tween/ITween.h"

namespace Ostrel::Cleaning {

void ScourMenu::StartSceneController(Vantry::Core::ISceneStarter& sceneStarter) {
    Vantry::Core::VantryEngine* engine = sceneStarter.Engine();
    m_system = engine != nullptr ? engine->GetSystem<ScourSystem>() : nullptr;
    m_sfxManager = Vantry::Audio::AudioSystem::SfxOf(engine);
    RefreshMarkers();
    if (m_sfxManager != nullptr) {
        for (const MenuStartSfx& s : m_onStartSfx) {
            m_sfxManager->PlaySound(s.m_sfxName, 1, s.m_delay, false);
        }
    }
    m_tweener = Vantry::Tween::CTweenChainer(Vantry::Tween::TweenerType::Simultaneous);
    if (m_introTweenNames.empty()) {
        return;
    }
    m_indexTween = 0;
    m_tweens = m_mainScreen != nullptr ? m_mainScreen->GetBehavioursInSubtree<Vantry::Tween::ITween>(true)
                                       : std::vector<Vantry::Tween::ITween*>{};
    // All tweens found are set up before the first group plays, including those whose turn comes
    // later.
    for (Vantry::Tween::ITween* t : m_tweens) {
        t->Setup();
    }
    PlayIntroGroup();
}

// Ends without a word when the index runs past the names or when no tween carries the name. With
// names a, b, c and no tween called b, the intro stops after a, with the index at 1.
void ScourMenu::PlayIntroGroup() {
    if (m_indexTween < 0 || static_cast<size_t>(m_indexTween) >= m_introTweenNames.size()) {
        return;
    }
    const std::string& name = m_introTweenNames[static_cast<size_t>(m_indexTween)];
    std::vector<Vantry::Tween::ITween*> group;
    // Several tweens may share one id; they form a single group and are played together.
    for (Vantry::Tween::ITween* t : m_tweens) {
        if (t->TweenId() == name) {
            group.push_back(t);
        }
    }
    if (group.empty()) {
        return;
    }
    // One group per completion: the next one starts when this one ends.
    m_tweener.PlayOnly(group, [this] {
        ++m_indexTween;
        PlayIntroGroup();
    });
}

void ScourMenu::RefreshMarkers() {
    if (m_soundOffBtn != nullptr) {
        // The node marks the "off" state, so it shows when sound is off, and also when there is no
        // system to ask.
        m_soundOffBtn->SetActive(m_system == nullptr || !m_system->IsSoundOn());
    }
    if (m_BGMOffBtn != nullptr) {
        m_BGMOffBtn->SetActive(m_system == nullptr || !m_system->IsBGMOn());
    }
}

void ScourMenu::ToGame() {
    if (m_sfxManager != nullptr) {
        // Stops the same clips by name that StartSceneController began, before the scene is asked
        // for.
        for (const MenuStartSfx& s : m_onStartSfx) {
            m_sfxManager->StopAudioByName(s.m_sfxName, false, 1.0f);
        }
    }
    Vantry::Platform::Runtime* runtime = GetRuntime();
    // The missing runtime is tested first, so both failures end in the same log line and the menu
    // stays open.
    if (runtime == nullptr || !runtime->Scenes().LoadScene(m_defaultPlayScene)) {
        Vantry::Platform::Log::Info("scour menu cannot open scene " + m_defaultPlayScene +
                                    ": it is not in the build list");
    }
}

void ScourMenu::ToggleSound() {
    if (m_system != nullptr) {
        m_system->SetIsSoundOn(!m_system->IsSoundOn());
    }
    RefreshMarkers();
}

void ScourMenu::ToggleBGM() {
    if (m_system != nullptr) {
        m_system->SetIsBGMOn(!m_system->IsBGMOn());
    }
    RefreshMarkers();
}

void ScourMenu::OnMoreGames1() {
    if (MoreAndroid1.empty()) {
        Vantry::Platform::Log::Info("scour menu has no more-games link to open");
        return;
    }
    if (Vantry::Platform::Runtime* runtime = GetRuntime()) {
        runtime->Links().Open(MoreAndroid1);
    }
}

}  // namespace Ostrel::Cleaning
