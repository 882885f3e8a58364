/*
 * Returns the object to a recorded origin when a swipe ends or an event asks for it. Init and the
 * set-default event both record that origin through SetParent, and the swipe end and the delayed
 * event path meet in SnapBack, whose movement UpdateComponent steps. While m_lockSwipe is set,
 * swipes neither start, move nor return the object.
 */
#include "pretend/input/PtdDragSnapBack.h"

#include "platform/Node.h"
#include "platform/Runtime.h"
#include "pretend/PtdObject.h"

namespace Vantry::Pretend {

void PtdDragSnapBack::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdDraggable::InitComponent(sceneStarter, gameController);
    SetParent();
    if (m_checkArea == nullptr && Owner() != nullptr) {
        m_checkArea = &Owner()->GetNode();
    }
}

void PtdDragSnapBack::SetParent() {
    if (Owner() != nullptr) {
        m_return.Record(*Owner());
    }
}

void PtdDragSnapBack::OnStartSwipe(const UI::SwipeEventData& ev) {
    if (!m_lockSwipe) {
        PtdDraggable::OnStartSwipe(ev);
    }
}

void PtdDragSnapBack::OnSwiping(const UI::SwipeEventData& ev) {
    if (!m_lockSwipe) {
        PtdDraggable::OnSwiping(ev);
    }
}

void PtdDragSnapBack::OnEndSwipe(const UI::SwipeEventData& ev) {
    // Runs even when locked: a drag begun before the lock must still clear m_hasDragged and the
    // owner's in-action state.
    PtdDraggable::OnEndSwipe(ev);
    if (!m_lockSwipe) {
        SnapBack();
    }
}

void PtdDragSnapBack::SnapBack(float duration) {
    if (Owner() == nullptr) {
        return;
    }
    m_return.Reparent(*Owner());
    // The callback given to Start is what clears the lock here.
    m_return.Start(*Owner(), duration, [this] { m_lockSwipe = false; });
}

void PtdDragSnapBack::UpdateComponent(float dt) {
    if (Owner() != nullptr) {
        m_return.Update(*Owner(), dt);
    }
}

bool PtdDragSnapBack::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    // Tested first, so an event that matches both patterns records a new origin and does not snap
    // back.
    if (m_setDefaultEv.Matches(ev, scope)) {
        SetParent();
        return true;
    }
    if (m_snapBackEv.Matches(ev, scope)) {
        DelaySnapBack();
        return true;
    }
    return false;
}

void PtdDragSnapBack::DelaySnapBack() {
    Platform::Runtime* runtime = GetRuntime();
    if (runtime == nullptr) {
        SnapBack();
        return;
    }
    StartRoutine(SnapBackAfterFrame(runtime->FrameCount()));
}

Platform::Routine PtdDragSnapBack::SnapBackAfterFrame(long frame) {
    // Events often arrive before the routines of their frame are stepped, so a bare one-frame wait would
    // snap back in the same frame: wait for the frame counter instead.
    Platform::Runtime* runtime = GetRuntime();
    // Asked in frame 10, the loop yields while the counter is 10 or less and snaps back at 11.
    while (runtime->FrameCount() <= frame) {
        co_await Platform::NextFrame{};
    }
    SnapBack();
}

}  // namespace Vantry::Pretend
