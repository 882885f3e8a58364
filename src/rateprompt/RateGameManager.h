#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ISystem.h"
#include "platform/Behaviour.h"
#include "platform/Fields.h"
#include "tween/CTweenChainer.h"

namespace Vantry::Platform {
class Node;
}
namespace Vantry::Core {
class GamePersisters;
}
namespace Vantry::Audio {
class SfxManager;
}

namespace RateGameSystem {

class RatePersister;

// Asks, once the counted plays reach a threshold, whether the family would like to rate the game. "ok"
// opens the store page (through the parental gate) and "no" ends the prompting for good; closing only
// puts it off. Each prompt takes one answer.
class RateGameManager : public Vantry::Platform::Behaviour, public Vantry::Core::ISystem {
public:
    VANTRY_BEHAVIOUR(RateGameManager)

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        v.Field("m_viewObj", m_viewObj);
        v.Field("m_buttonClose", m_buttonClose);
        v.Field("m_buttonYes", m_buttonYes);
        v.Field("m_buttonNo", m_buttonNo);
        v.Field("m_showCounter", m_showCounter);
        v.Field("m_rateGameUrlIOS", m_rateGameUrlIOS);
        v.Field("m_rateGameUrlAndroid", m_rateGameUrlAndroid);
        v.Field("m_storeScheme", m_storeScheme);
    }

    void InitSystem() override {}
    void StartSystem(Vantry::Core::VantryEngine& gameEngine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int /*index*/) override {}

    bool IsExceedCounter() const;
    // One more play; nothing once the player answered, and never past the largest count.
    void AddCount();
    void Show(bool checkCounter);
    void Hide();
    void OnButtonPress(const std::string& buttonName);

    bool IsShown() const;
    RatePersister* Persister() const { return m_persister; }

    // Scene data; the store links and their scheme are settings of a deployment.
    Vantry::Platform::Node* m_viewObj = nullptr;
    Vantry::Platform::Node* m_buttonClose = nullptr;
    Vantry::Platform::Node* m_buttonYes = nullptr;
    Vantry::Platform::Node* m_buttonNo = nullptr;
    std::int32_t m_showCounter = 5;
    std::string m_rateGameUrlIOS;
    std::string m_rateGameUrlAndroid;
    std::string m_storeScheme;

private:
    void BindButton(Vantry::Platform::Node* button, const char* name);
    void OnAnswered(const std::string& buttonName);

    std::unique_ptr<Vantry::Tween::CTweenChainer> m_buttonPressTweener;
    std::unique_ptr<Vantry::Tween::CTweenChainer> m_visibilityTweener;
    Vantry::Audio::SfxManager* m_sfxManager = nullptr;
    Vantry::Core::GamePersisters* m_gamePersisters = nullptr;
    RatePersister* m_persister = nullptr;
    // A button of this prompt was pressed: the others wait for the next prompt.
    bool m_isAnswering = false;
};

}  // namespace RateGameSystem
