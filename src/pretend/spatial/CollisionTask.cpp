/*
 * Looks for the first contact between a released object's colliders and a list of candidates that
 * one side's trigger accepts. The constructor fixes both lists, CheckCollision scans them in order
 * and Forget shortens them. A check that finds a contact does not close the task; that is left to
 * the caller.
 */
#include "pretend/spatial/CollisionTask.h"

#include <algorithm>

#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/events/SpatialEvents.h"
#include "pretend/spatial/ICollider.h"
#include "util/RectExt.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Pretend {

using Generic::RectExt;
using Generic::RectTransformExtensions;

namespace {
// A swallowed object waits invisible for its respawn, a handled one is not where it will come to rest, and
// a hidden one is not there for the child at all.
bool IsAvailable(const PtdObject* owner) {
    return owner != nullptr && !owner->IsInAction() && !owner->IsDestroyed() &&
           owner->GetNode().IsActiveInHierarchy();
}
}  // namespace

// The candidates are taken over unfiltered and later dereferenced, so none of them may be null.
CollisionTask::CollisionTask(const std::vector<ICollider*>& targets, std::vector<ICollider*> checkedColliders)
    : m_checkedColliders(std::move(checkedColliders)) {
    for (ICollider* t : targets) {
        // Targets are tested for being active here and not again in CheckCollision, while
        // candidates are tested during each scan.
        if (t != nullptr && t->IsColliderActive() &&
            std::find(m_targets.begin(), m_targets.end(), t) == m_targets.end()) {
            m_targets.push_back(t);
        }
    }
}

ICollider* CollisionTask::CheckCollision() {
    // By index: the events a trigger sends may reach back into this task.
    for (size_t t = 0; t < m_targets.size(); ++t) {
        ICollider* target = m_targets[t];
        if (!IsAvailable(target->Owner())) {
            continue;
        }
        for (size_t c = 0; c < m_checkedColliders.size(); ++c) {
            ICollider* candidate = m_checkedColliders[c];
            if (!IsAvailable(candidate->Owner())) {
                continue;
            }
            for (const ColliderData& a : target->Colliders()) {
                if (a.m_area == nullptr) {
                    continue;
                }
                for (const ColliderData& b : candidate->Colliders()) {
                    // Asked again for each pair of areas, so a candidate switched off during the
                    // scan takes no further part.
                    if (!candidate->IsColliderActive()) {
                        break;
                    }
                    // Both rectangles are taken against the root, since positions under different
                    // parents cannot be compared directly.
                    if (b.m_area == nullptr ||
                        !RectExt::Intersects(RectTransformExtensions::RectAgainstRoot(*a.m_area),
                                             RectTransformExtensions::RectAgainstRoot(*b.m_area))) {
                        continue;
                    }
                    const OnCollideData contact(target, a, candidate, b);
                    if (contact.IsSticking()) {
                        continue;
                    }
                    // The target is asked first, and the candidate is not asked once the target
                    // accepts, so one contact does not fire triggers on both sides. Returning at
                    // once makes the order of the lists decide which contact wins.
                    if (target->ShouldCollide(contact) || candidate->ShouldCollide(contact)) {
                        return target;
                    }
                }
            }
        }
    }
    return nullptr;
}

// The pointer is compared and never read through, so this also works while the collider is being
// torn down.
void CollisionTask::Forget(const ICollider* collider) {
    std::erase(m_targets, collider);
    std::erase(m_checkedColliders, collider);
}

}  // namespace Vantry::Pretend
