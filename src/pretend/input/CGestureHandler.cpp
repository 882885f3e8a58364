/*
 * Turns the pointer events of one node into tap, swipe and press notifications. The setters choose
 * which raw events are listened to. A swipe and a press each follow the pointer that began them,
 * so other pointers are ignored until it ends. `UpdateHandler` has to be called regularly, since
 * it adds up the press time and ends gestures whose node is hidden.
 */
#include "pretend/input/CGestureHandler.h"

#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"
#include "util/EventTriggerExt.h"

namespace Vantry::UI {

using Generic::EventTriggerExt;
using Platform::PointerEventData;
using Platform::PointerEventKind;

CGestureHandler::CGestureHandler(Platform::Node& gameObject)
    : m_node(&gameObject), m_eventTrigger(&gameObject.GetOrAddEventTrigger()) {}

CGestureHandler::~CGestureHandler() {
    // The registered lambdas capture `this`, so they have to leave the trigger before the handler
    // is gone.
    m_eventTrigger->RemoveAll(this);
}

void CGestureHandler::SetTappable() {
    EventTriggerExt::AddEventTriggerListener(*m_eventTrigger, PointerEventKind::Click, this,
                                             [this](const PointerEventData& d) { OnTap(d); });
}

void CGestureHandler::SetDraggable() {
    EventTriggerExt::AddEventTriggerListener(*m_eventTrigger, PointerEventKind::BeginDrag, this,
                                             [this](const PointerEventData& d) { OnBeginDrag(d); });
    EventTriggerExt::AddEventTriggerListener(*m_eventTrigger, PointerEventKind::Drag, this,
                                             [this](const PointerEventData& d) { OnDragging(d); });
    EventTriggerExt::AddEventTriggerListener(*m_eventTrigger, PointerEventKind::EndDrag, this,
                                             [this](const PointerEventData& d) { OnEndDrag(d); });
}

void CGestureHandler::SetPressable() {
    EventTriggerExt::AddEventTriggerListener(*m_eventTrigger, PointerEventKind::Up, this,
                                             [this](const PointerEventData& d) { OnPointerUp(d); });
    EventTriggerExt::AddEventTriggerListener(*m_eventTrigger, PointerEventKind::Down, this,
                                             [this](const PointerEventData& d) { OnPointerDown(d); });
}

void CGestureHandler::RemoveListenersOf(const void* owner) {
    m_onTap.RemoveOwnedBy(owner);
    m_onStartSwipe.RemoveOwnedBy(owner);
    m_onSwiping.RemoveOwnedBy(owner);
    m_onEndSwipe.RemoveOwnedBy(owner);
    m_onStartPress.RemoveOwnedBy(owner);
    m_onPressing.RemoveOwnedBy(owner);
    m_onEndPress.RemoveOwnedBy(owner);
}

void CGestureHandler::UpdateHandler(float dt) {
    // Comes first so that a press on a hidden node ends before more time is added to it.
    EndGesturesOfHiddenNode();
    if (!m_onDown) {
        return;
    }
    m_pressTime += dt;
    if (!m_onPressing.IsEmpty()) {
        // Listeners get the time step, not the total; the total goes to the end-press listeners.
        m_onPressing.Invoke(dt);
    }
}

void CGestureHandler::OnTap(const PointerEventData& data) {
    // A release that ends a real swipe is not a tap.
    if (m_cutSwipe && m_cutSwipe->pointerId == data.pointerId &&
        m_cutSwipe->pressPosition == data.pressPosition) {
        // Hiding the node has already cleared `m_isSwiping`, so the late click is recognised by
        // pointer and press position instead. The note is used up here, and later clicks count
        // again.
        m_cutSwipe.reset();
        return;
    }
    // `OnEndDrag` clears the flag, so this stops only a click that arrives before the end-drag.
    if (m_isSwiping || m_onTap.IsEmpty()) {
        return;
    }
    m_onTap.Invoke(data.position);
}

void CGestureHandler::EndGesturesOfHiddenNode() {
    if (m_node->IsActiveInHierarchy()) {
        return;
    }
    // In the order of a release: up, then end-drag.
    if (m_pressPointer) {
        PointerEventData last;
        last.pointerId = *m_pressPointer;
        // The pointer id is enough, because `OnPointerUp` reports a duration and no position.
        OnPointerUp(last);
    }
    if (m_swipePointer) {
        PointerEventData last;
        last.pointerId = *m_swipePointer;
        last.position = m_lastSwipe.Pos;
        last.pressPosition = m_lastSwipe.PressPos;
        // Has to precede `OnEndDrag`, which clears `m_isSwiping`; `OnTap` uses the copy to drop
        // the click of this same press.
        if (m_isSwiping) {
            m_cutSwipe = last;
        }
        OnEndDrag(last);
    }
}

void CGestureHandler::OnBeginDrag(const PointerEventData& eventData) {
    if (m_swipePointer && *m_swipePointer != eventData.pointerId) {
        return;
    }
    m_swipePointer = eventData.pointerId;
    // Stored even without listeners, so a swipe cut off by hiding can still report its last
    // position.
    m_lastSwipe = SwipeEventData({}, eventData.position, eventData.pressPosition);
    if (m_onStartSwipe.IsEmpty()) {
        return;
    }
    m_beginSwipePos = eventData.position;
    m_onStartSwipe.Invoke(SwipeEventData(eventData.delta, eventData.position, eventData.pressPosition));
}

void CGestureHandler::OnDragging(const PointerEventData& eventData) {
    // An empty optional differs from every id, so drags that arrive after the swipe was ended are
    // dropped too.
    if (m_swipePointer != eventData.pointerId) {
        return;
    }
    m_lastSwipe = SwipeEventData({}, eventData.position, eventData.pressPosition);
    if (m_onSwiping.IsEmpty()) {
        return;
    }
    // Measured from the stored begin position, not the previous event, and a distance equal to the
    // threshold is still too short. Moving back inside it pauses the notifications but leaves
    // `m_isSwiping` set.
    if (Platform::Vector2::Distance(eventData.position, m_beginSwipePos) <= m_swipDistanceTreshold) {
        return;
    }
    m_isSwiping = true;
    m_onSwiping.Invoke(SwipeEventData(eventData.delta, eventData.position, eventData.pressPosition));
}

void CGestureHandler::OnEndDrag(const PointerEventData& eventData) {
    if (m_swipePointer != eventData.pointerId) {
        return;
    }
    m_swipePointer.reset();
    if (!m_onEndSwipe.IsEmpty()) {
        // Sent for every drag that ends, even one that never passed the threshold.
        m_onEndSwipe.Invoke(SwipeEventData(eventData.delta, eventData.position, eventData.pressPosition));
    }
    m_beginSwipePos = Platform::Vector2();
    m_isSwiping = false;
}

void CGestureHandler::OnPointerUp(const PointerEventData& eventData) {
    if (m_pressPointer != eventData.pointerId) {
        return;
    }
    m_pressPointer.reset();
    m_onDown = false;
    if (m_onEndPress.IsEmpty()) {
        return;
    }
    // With the total starting at 0, three updates of 0.5 during the press report 1.5.
    m_onEndPress.Invoke(m_pressTime);
    m_pressTime = 0.0f;
}

void CGestureHandler::OnPointerDown(const PointerEventData& eventData) {
    if (m_pressPointer && *m_pressPointer != eventData.pointerId) {
        return;
    }
    m_pressPointer = eventData.pointerId;
    m_onDown = true;
    if (!m_onStartPress.IsEmpty()) {
        m_onStartPress.Invoke();
    }
}

}  // namespace Vantry::UI
