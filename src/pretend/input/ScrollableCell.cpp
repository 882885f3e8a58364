/*
 * Forwards the swipes made on one pretend object to the strip that holds it. The constructor opens
 * a shared gate and puts three callbacks into the object's gesture handler; UpdateCell then opens
 * or closes that gate according to the object's current parent. The callbacks hold the gate weakly
 * and never the cell itself, so they may outlive it.
 */
#include "pretend/input/ScrollableCell.h"

#include "pretend/PtdObject.h"
#include "pretend/input/CGestureHandler.h"
#include "pretend/input/PtdScrollable.h"

namespace Vantry::Pretend {

ScrollableCell::ScrollableCell(PtdScrollable& container, PtdObject& ptdObject)
    : m_container(&container),
      m_object(&ptdObject),
      m_parent(ptdObject.Parent()),
      m_gate(std::make_shared<Gate>()) {
    m_gate->container = m_container;
    ptdObject.InitGestureHandler().SetDraggable();
    AddListeners();
}

// The gate is shut before it is let go, since a callback that has locked it at that moment would
// still read it.
ScrollableCell::~ScrollableCell() {
    m_gate->open = false;
    m_gate->container = nullptr;
}

void ScrollableCell::UpdateCell() {
    if (m_object->Parent() != m_parent) {
        RemoveListeners();
    } else {
        AddListeners();
    }
}

void ScrollableCell::AddListeners() {
    if (m_isListenerAdded) {
        return;
    }
    // Runs once per cell; later calls only reopen the gate, so a swipe is not forwarded twice
    // after the object leaves and returns.
    if (!m_callbacksInLists) {
        UI::CGestureHandler& handler = m_object->InitGestureHandler();
        std::weak_ptr<Gate> weak = m_gate;
        handler.OnStartSwipeListeners() += [weak](const UI::SwipeEventData& ev) {
            if (auto gate = weak.lock(); gate && gate->open && gate->container != nullptr) {
                gate->container->OnBeginScroll(ev);
            }
        };
        handler.OnSwipingListeners() += [weak](const UI::SwipeEventData& ev) {
            if (auto gate = weak.lock(); gate && gate->open && gate->container != nullptr) {
                gate->container->OnScroll(ev);
            }
        };
        handler.OnEndSwipeListeners() += [weak](const UI::SwipeEventData& ev) {
            if (auto gate = weak.lock(); gate && gate->open && gate->container != nullptr) {
                gate->container->OnEndScroll(ev);
            }
        };
        m_callbacksInLists = true;
    }
    m_gate->open = true;
    m_isListenerAdded = true;
}

void ScrollableCell::RemoveListeners() {
    if (!m_isListenerAdded) {
        return;
    }
    m_gate->open = false;
    m_isListenerAdded = false;
}

}  // namespace Vantry::Pretend
