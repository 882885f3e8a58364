#include "pretend/input/PtdDragCol.h"

#include "platform/Node.h"
#include "util/RectExt.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Pretend {

using Generic::RectExt;
using Generic::RectTransformExtensions;

void PtdDragCol::OnSwiping(const UI::SwipeEventData& ev) {
    if (m_lockSwipe) {
        return;
    }
    PtdDraggable::OnSwiping(ev);
    // Only a drag of an active component tests: not a gesture that was refused, nor one during a return,
    // nor a drag whose component was switched off on the way.
    if (m_hasDragged && IsActive()) {
        CheckDragCollision(ev);
    }
}

void PtdDragCol::CheckDragCollision(const UI::SwipeEventData& ev) {
    if (m_checkArea == nullptr) {
        return;
    }
    const Platform::Rect area = RectTransformExtensions::RectAgainstRoot(*m_checkArea);
    for (Platform::Node* target : m_dropTargets) {
        if (target == nullptr ||
            !RectExt::Intersects(area, RectTransformExtensions::RectAgainstRoot(*target))) {
            continue;
        }
        m_lockSwipe = true;
        BroadcastEvent(BaseSenderEv(m_successDropEv.m_senderId, m_successDropEv.m_eventId + target->Name()));
        OnEndSwipe(ev);
        return;
    }
}

}  // namespace Vantry::Pretend
