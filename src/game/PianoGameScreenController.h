#pragma once

#include "core/ISceneController.h"
#include "platform/Behaviour.h"
#include "platform/CanvasScaler.h"
#include "platform/Fields.h"

namespace Ostrel::Cleaning {

// Fits the piano to unusual screens once, when the scene's controllers are initialised: screens much
// longer than wide, or nearly square, switch the scaler to the configured match mode.
class PianoGameScreenController : public Vantry::Platform::Behaviour, public Vantry::Core::ISceneController {
public:
    VANTRY_BEHAVIOUR(PianoGameScreenController)

    static constexpr float kLongScreenRatio = 1.99f;
    static constexpr float kSquareScreenRatio = 1.5f;

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        v.Field("m_mainCanvasScaler", m_mainCanvasScaler);
        v.Field("m_screenModeIphoneX", m_screenModeIphoneX);
        v.Field("m_mainMask", m_mainMask);
        v.Field("m_gameMainGroup", m_gameMainGroup);
    }

    void InitSceneController(Vantry::Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Vantry::Core::ISceneStarter& /*sceneStarter*/) override {}
    void UpdateSceneController(float /*dt*/) override {}

    Vantry::Platform::Node* m_mainCanvasScaler = nullptr;
    Vantry::Platform::ScreenMatchMode m_screenModeIphoneX = Vantry::Platform::ScreenMatchMode::Expand;
    Vantry::Platform::Node* m_mainMask = nullptr;
    Vantry::Platform::Node* m_gameMainGroup = nullptr;
};

}  // namespace Ostrel::Cleaning
