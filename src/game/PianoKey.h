#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "tween/CTweenChainer.h"

namespace Vantry::Audio {
class SfxManager;
}
namespace Vantry::Platform {
struct PointerEventData;
}

namespace Ostrel::Cleaning {

class PianoGameController;

// One key of the piano: its sound and its "tw_correct", "tw_wrong" and "tw_release" tweens. A finger on
// the key presses it through the piano's controller, lifting it releases it.
class PianoKey : public Vantry::Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(PianoKey)

    void InitPianoKey(PianoGameController* controller, Vantry::Audio::SfxManager* sfxManager,
                      std::string sfxName);
    void OnPress(bool isCorrect);
    void OnRelease();
    void UpdateKey(float dt) { m_tweener.Update(dt); }

    void Awake() override;
    void OnDestroy() override;

    const std::string& SfxName() const { return m_sfxName; }
    int PressCount() const { return m_presses; }
    int ReleaseCount() const { return m_releases; }
    bool LastPressCorrect() const { return m_lastCorrect; }

private:
    void OnDown(const Vantry::Platform::PointerEventData& data);
    void OnUp(const Vantry::Platform::PointerEventData& data);

    Vantry::Audio::SfxManager* m_sfxManager = nullptr;
    PianoGameController* m_controller = nullptr;
    Vantry::Tween::CTweenChainer m_tweener{Vantry::Tween::TweenerType::Simultaneous};
    std::string m_sfxName;
    int m_presses = 0;
    int m_releases = 0;
    bool m_lastCorrect = false;
};

}  // namespace Ostrel::Cleaning
