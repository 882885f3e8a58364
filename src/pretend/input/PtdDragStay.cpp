#include "pretend/input/PtdDragStay.h"

#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "tween/CTweenChainer.h"
#include "util/RectExt.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Pretend {

using Generic::RectExt;
using Generic::RectTransformExtensions;

void PtdDragStay::OnSwiping(const UI::SwipeEventData& ev) {
    PtdDraggable::OnSwiping(ev);
    // Only a drag of an active component counts: not a gesture that was refused while inactive or busy,
    // nor a drag whose component was switched off on the way.
    if (!m_hasDragged || !IsActive() || m_counter >= m_maxCount || m_target == nullptr ||
        Owner() == nullptr) {
        return;
    }
    if (!RectExt::Intersects(RectTransformExtensions::RectAgainstRoot(Owner()->GetNode()),
                             RectTransformExtensions::RectAgainstRoot(m_target->GetNode()))) {
        return;
    }
    Tween::CTweenChainer& tweener = m_target->Tweener();
    if (tweener.IsTweenPlaying(m_onCollidingTweenId)) {
        return;
    }
    tweener.PlayExistingTween(m_onCollidingTweenId);
    ++m_counter;
    if (m_hasCounterEv) {
        BroadcastEvent(m_onIncrementedEv);
    }
    if (m_hasExceedMaxEv && m_counter >= m_maxCount) {
        BroadcastEvent(m_onExceedMaxEv);
    }
}

bool PtdDragStay::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    if (m_onResetCounterEv.Matches(ev, scope)) {
        m_counter = 0;
        return true;
    }
    return false;
}

}  // namespace Vantry::Pretend
