#include "game/PianoGameScreenController.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/RectMask.h"
#include "platform/Runtime.h"

namespace Ostrel::Cleaning {

void PianoGameScreenController::InitSceneController(Vantry::Core::ISceneStarter& /*sceneStarter*/) {
    if (m_mainMask != nullptr && m_mainMask->GetMask() != nullptr) {
        m_mainMask->GetMask()->SetEnabled(true);
    }
    if (GetRuntime() == nullptr) {
        return;
    }
    const Vantry::Platform::Vector2 screen = GetRuntime()->ScreenSize();
    const float shortSide = std::min(screen.x, screen.y);
    // A screen with no size has no shape to fit.
    if (!(shortSide > 0.0f)) {
        return;
    }
    // Long side over short side: a screen held either way has the same shape.
    const float ratio = std::max(screen.x, screen.y) / shortSide;
    if ((ratio > kLongScreenRatio || ratio <= kSquareScreenRatio) && m_mainCanvasScaler != nullptr &&
        m_mainCanvasScaler->GetScaler() != nullptr) {
        m_mainCanvasScaler->GetScaler()->SetMatchMode(m_screenModeIphoneX);
    }
}

}  // namespace Ostrel::Cleaning
