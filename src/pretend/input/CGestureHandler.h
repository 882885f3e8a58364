#pragma once

#include "platform/PointerEventData.h"
#include "platform/Vector2.h"
#include "pretend/input/GestureListeners.h"

namespace Vantry::Platform {
class Node;
class PointerEventTrigger;
}  // namespace Vantry::Platform

namespace Vantry::UI {

// Turns the pointer events of one node into taps, swipes and presses. Positions and deltas are screen
// pixels; listeners that move layout nodes divide by the root scale themselves.
//
// The handler must not outlive its node: it detaches from the node's trigger when it goes, and its owners
// (a behaviour of that node) are destroyed before the trigger is.
class CGestureHandler {
public:
    // Dead-zone radius in screen pixels, measured from where the drag began.
    static constexpr float m_swipDistanceTreshold = 20.0f;

    explicit CGestureHandler(Platform::Node& gameObject);
    ~CGestureHandler();
    CGestureHandler(const CGestureHandler&) = delete;
    CGestureHandler& operator=(const CGestureHandler&) = delete;

    // Each switches one gesture kind on; calling one again keeps a single registration per event kind.
    void SetTappable();
    void SetDraggable();
    void SetPressable();

    // Once per frame by the owner.
    void UpdateHandler(float dt);

    // What the node's trigger calls.
    void OnTap(const Platform::PointerEventData& data);
    void OnBeginDrag(const Platform::PointerEventData& eventData);
    void OnDragging(const Platform::PointerEventData& eventData);
    void OnEndDrag(const Platform::PointerEventData& eventData);
    void OnPointerUp(const Platform::PointerEventData& eventData);
    void OnPointerDown(const Platform::PointerEventData& eventData);

    UI::OnTap& OnTapListeners() { return m_onTap; }
    UI::OnStartSwipe& OnStartSwipeListeners() { return m_onStartSwipe; }
    UI::OnSwiping& OnSwipingListeners() { return m_onSwiping; }
    UI::OnEndSwipe& OnEndSwipeListeners() { return m_onEndSwipe; }
    UI::OnStartPress& OnStartPressListeners() { return m_onStartPress; }
    UI::OnPressing& OnPressingListeners() { return m_onPressing; }
    UI::OnEndPress& OnEndPressListeners() { return m_onEndPress; }

    bool IsSwiping() const { return m_isSwiping; }
    bool IsDown() const { return m_onDown; }
    float PressTime() const { return m_pressTime; }
    Platform::Vector2 BeginSwipePos() const { return m_beginSwipePos; }

private:
    Platform::PointerEventTrigger* m_eventTrigger;
    bool m_isSwiping = false;
    bool m_onDown = false;
    float m_pressTime = 0.0f;
    Platform::Vector2 m_beginSwipePos;

    UI::OnTap m_onTap;
    UI::OnStartSwipe m_onStartSwipe;
    UI::OnSwiping m_onSwiping;
    UI::OnEndSwipe m_onEndSwipe;
    UI::OnStartPress m_onStartPress;
    UI::OnPressing m_onPressing;
    UI::OnEndPress m_onEndPress;
};

}  // namespace Vantry::UI
