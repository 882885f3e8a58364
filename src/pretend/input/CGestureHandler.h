#pragma once

#include <optional>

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
// A swipe and a press each belong to the pointer that began them: another finger on the same node neither
// moves, ends nor restarts them. Once per frame a gesture whose node has gone inactive is ended there, since
// the node will not hear its pointer go up.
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

    // Once per frame by the owner: adds to the press time, and ends the gestures under way when the node is
    // no longer active.
    void UpdateHandler(float dt);

    // What the node's trigger calls.
    void OnTap(const Platform::PointerEventData& data);
    void OnBeginDrag(const Platform::PointerEventData& eventData);
    void OnDragging(const Platform::PointerEventData& eventData);
    void OnEndDrag(const Platform::PointerEventData& eventData);
    void OnPointerUp(const Platform::PointerEventData& eventData);
    void OnPointerDown(const Platform::PointerEventData& eventData);

    // Takes every listener marked with `owner` out of the seven lists.
    void RemoveListenersOf(const void* owner);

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
    void EndGesturesOfHiddenNode();

    Platform::Node* m_node;
    Platform::PointerEventTrigger* m_eventTrigger;
    bool m_isSwiping = false;
    bool m_onDown = false;
    float m_pressTime = 0.0f;
    Platform::Vector2 m_beginSwipePos;
    // The pointers the swipe and the press under way follow, and the swipe's last report.
    std::optional<int> m_swipePointer;
    std::optional<int> m_pressPointer;
    SwipeEventData m_lastSwipe;
    // A swipe ended because its node went inactive: the click of its release, should the node be back by
    // then, is no tap either.
    std::optional<Platform::PointerEventData> m_cutSwipe;

    UI::OnTap m_onTap;
    UI::OnStartSwipe m_onStartSwipe;
    UI::OnSwiping m_onSwiping;
    UI::OnEndSwipe m_onEndSwipe;
    UI::OnStartPress m_onStartPress;
    UI::OnPressing m_onPressing;
    UI::OnEndPress m_onEndPress;
};

}  // namespace Vantry::UI
