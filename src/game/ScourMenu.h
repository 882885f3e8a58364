#pragma once

#include <string>
#include <vector>

#include "core/ISceneController.h"
#include "platform/Behaviour.h"
#include "platform/Fields.h"
#include "tween/CTweenChainer.h"

namespace Vantry::Audio {
class SfxManager;
}
namespace Vantry::Tween {
class ITween;
}

namespace Ostrel::Cleaning {

class ScourSystem;

// The main menu's scene controller: shows the sound and music switches, plays the opening sounds and the
// intro tweens group after group, and carries out what the menu's buttons ask for.
class ScourMenu : public Vantry::Platform::Behaviour, public Vantry::Core::ISceneController {
public:
    VANTRY_BEHAVIOUR(ScourMenu)

    struct MenuStartSfx {
        std::string m_sfxName;
        float m_delay = 0.0f;
        void Fields(Vantry::Platform::FieldVisitor& v) {
            v.Field("m_sfxName", m_sfxName);
            v.Field("m_delay", m_delay);
        }
    };

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        v.Field("m_mainScreen", m_mainScreen);
        v.Field("m_soundOffBtn", m_soundOffBtn);
        v.Field("m_BGMOffBtn", m_BGMOffBtn);
        v.Field("m_onStartSfx", m_onStartSfx);
        v.Field("m_introTweenNames", m_introTweenNames);
        v.Field("MoreAndroid1", MoreAndroid1);
        v.Field("m_defaultPlayScene", m_defaultPlayScene);
    }

    void InitSceneController(Vantry::Core::ISceneStarter& /*sceneStarter*/) override {}
    void StartSceneController(Vantry::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override { m_tweener.Update(dt); }

    void ToGame();
    void ToggleSound();
    void ToggleBGM();
    void OnMoreGames1();

    int IndexTween() const { return m_indexTween; }

    Vantry::Platform::Node* m_mainScreen = nullptr;
    Vantry::Platform::Node* m_soundOffBtn = nullptr;
    Vantry::Platform::Node* m_BGMOffBtn = nullptr;
    std::vector<MenuStartSfx> m_onStartSfx;
    std::vector<std::string> m_introTweenNames;
    // A deployment setting: empty in the shipped game, so the button opens nothing.
    std::string MoreAndroid1;
    std::string m_defaultPlayScene;

private:
    void RefreshMarkers();
    void PlayIntroGroup();

    ScourSystem* m_system = nullptr;
    Vantry::Audio::SfxManager* m_sfxManager = nullptr;
    std::vector<Vantry::Tween::ITween*> m_tweens;
    Vantry::Tween::CTweenChainer m_tweener{Vantry::Tween::TweenerType::Simultaneous};
    int m_indexTween = 0;
};

}  // namespace Ostrel::Cleaning
