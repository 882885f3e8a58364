#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {
class LayoutRect;
}

namespace Vantry::UI {

class CGestureHandler;
struct SwipeEventData;

// Lets a menu node be dragged freely with the finger; it comes to the front when picked up.
class UIDraggable : public Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(UIDraggable)

    UIDraggable();
    ~UIDraggable() override;

    void Awake() override;

    void OnStartDrag(const SwipeEventData& swipeEventData);
    void OnDrag(const SwipeEventData& swipeEventData);

private:
    std::unique_ptr<CGestureHandler> m_gestureHandler;
    Platform::LayoutRect* m_rectTransform = nullptr;
    // Where the node was and where the finger pressed when the drag began.
    Platform::Vector2 m_grabPos;
    Platform::Vector2 m_grabScreen;
};

}  // namespace Vantry::UI
