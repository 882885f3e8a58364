/*
 * Tests each finished drag for overlap between the object's rectangle and the drop target's,
 * broadcasts the matching event and may send the object back. The origin recorded at init in
 * m_return is where a return leads. The base class ends the drag before the test, and
 * UpdateComponent steps a return once started.
 */
#include "pretend/input/PtdDragDrop.h"

#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "util/RectExt.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Pretend {

using Generic::RectExt;
using Generic::RectTransformExtensions;

void PtdDragDrop::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdDraggable::InitComponent(sceneStarter, gameController);
    if (Owner() != nullptr) {
        m_return.Record(*Owner());
    }
}

void PtdDragDrop::OnEndSwipe(const UI::SwipeEventData& ev) {
    // Read before the base call, which clears m_hasDragged: read afterwards, no drop would ever be
    // tested.
    const bool wasDragging = m_hasDragged;
    PtdDraggable::OnEndSwipe(ev);
    if (wasDragging) {
        CheckCollisionWithTarget();
    }
}

void PtdDragDrop::CheckCollisionWithTarget() {
    if (Owner() == nullptr) {
        return;
    }
    const bool hit = m_dropTarget != nullptr &&
                     RectExt::Intersects(RectTransformExtensions::RectAgainstRoot(Owner()->GetNode()),
                                         RectTransformExtensions::RectAgainstRoot(*m_dropTarget));
    if (hit) {
        if (m_hasSuccessDropEv) {
            BroadcastEvent(m_successDropEv);
        }
        if (m_snapBackOnSuccess) {
            Return();
        }
        return;
    }
    if (m_return.OriginParent() == nullptr) {
        return;
    }
    // A duration of 0 or -0.5 still returns the object; -1 leaves it there.
    const bool returns = m_snapBackDuration > -1.0f;
    if (returns) {
        // Done before the failure event goes out, so the object is already back under its origin
        // by then.
        m_return.Reparent(*Owner());
    }
    if (m_hasFailDropEv) {
        BroadcastEvent(m_failedDropEv);
    }
    if (returns) {
        Return();
    }
}

void PtdDragDrop::Return() {
    // The origin position is relative to the origin node, so the object goes back under it first: after a
    // drag it usually hangs below the main root.
    m_return.Reparent(*Owner());
    m_return.Start(*Owner(), m_snapBackDuration, nullptr);
}

void PtdDragDrop::UpdateComponent(float dt) {
    if (Owner() != nullptr) {
        m_return.Update(*Owner(), dt);
    }
}

}  // namespace Vantry::Pretend
