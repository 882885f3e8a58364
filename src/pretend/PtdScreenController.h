#pragma once

#include "core/ISceneController.h"
#include "platform/Behaviour.h"
#include "platform/CanvasScaler.h"
#include "platform/Fields.h"

namespace Vantry::Pretend {

// Adapts a scene's layout to a wide screen once, when the scene's controllers are initialised: clips the
// content to the design area and, on screens no taller than 1.5 times their width, switches the UI scaler
// to the configured match mode and widens the main group by 8 %.
class PtdScreenController : public Platform::Behaviour, public Core::ISceneController {
public:
    VANTRY_BEHAVIOUR(PtdScreenController)

    static constexpr float kTallScreenRatio = 1.5f;
    static constexpr float kWideGroupScaleX = 1.08f;

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_mainCanvasScaler", m_mainCanvasScaler);
        v.Field("m_screenModeIphoneX", m_screenModeIphoneX);
        v.Field("m_mainMask", m_mainMask);
        v.Field("m_gameMainGroup", m_gameMainGroup);
    }

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter& /*sceneStarter*/) override {}
    void UpdateSceneController(float /*dt*/) override {}

    // Nodes carrying the scaler and the mask.
    Platform::Node* m_mainCanvasScaler = nullptr;
    Platform::ScreenMatchMode m_screenModeIphoneX = Platform::ScreenMatchMode::Expand;
    Platform::Node* m_mainMask = nullptr;
    Platform::Node* m_gameMainGroup = nullptr;
};

}  // namespace Vantry::Pretend
