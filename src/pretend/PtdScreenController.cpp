/*
 * Applies layout settings once during scene initialisation. The mask is enabled whatever the
 * screen's shape, while the scaler and the main group change only when height divided by width is
 * small enough. Each node is optional and skipped when unset.
 */
#include "pretend/PtdScreenController.h"

#include "platform/Node.h"
#include "platform/RectMask.h"
#include "platform/Runtime.h"

namespace Vantry::Pretend {

void PtdScreenController::InitSceneController(Core::ISceneStarter& /*sceneStarter*/) {
    if (m_mainMask != nullptr && m_mainMask->GetMask() != nullptr) {
        m_mainMask->GetMask()->SetEnabled(true);
    }
    if (GetRuntime() == nullptr) {
        return;
    }
    const Platform::Vector2 screen = GetRuntime()->ScreenSize();
    // A screen with no width has no shape to adapt to.
    if (!(screen.x > 0.0f) || screen.y / screen.x > kTallScreenRatio) {
        // A 1000 by 1600 screen gives 1.6 and stops here; 1600 by 1000 gives 0.625 and goes on.
        return;
    }
    if (m_mainCanvasScaler != nullptr && m_mainCanvasScaler->GetScaler() != nullptr) {
        m_mainCanvasScaler->GetScaler()->SetMatchMode(m_screenModeIphoneX);
    }
    if (m_gameMainGroup != nullptr) {
        m_gameMainGroup->Rect().SetLocalScale({kWideGroupScaleX, 1.0f});
    }
}

}  // namespace Vantry::Pretend
