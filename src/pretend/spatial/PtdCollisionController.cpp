/*
 * Finds out what a released object touches. ProcessInteraction collects the object's active
 * colliders and the candidates that overlap it horizontally into a task, and UpdateController
 * checks the open tasks each frame and reports a hit to the game controller. Closing a task and
 * removing it are separate steps: while m_updating is set, tasks are only marked closed, so the
 * running loop keeps its indexes and pointers. Colliders and owners are held as raw pointers, so
 * OnNodeFreed has to run while the node's behaviours can still be read.
 */
#include "pretend/spatial/PtdCollisionController.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"
#include "pretend/ControllerLists.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/spatial/ICollider.h"
#include "util/RectExt.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Pretend {

using Generic::RectExt;
using Generic::RectTransformExtensions;

PtdCollisionController::PtdCollisionController(IGameController& gameController)
    : m_gameController(&gameController) {}

PtdCollisionController::~PtdCollisionController() = default;

void PtdCollisionController::BeginInteraction(PtdObject& /*obj*/) {}
void PtdCollisionController::OnStartGame() {}
void PtdCollisionController::OnExitGame() {}

void PtdCollisionController::RetainComponent(IComponent& comp) {
    ControllerLists::AddOnce(m_colliders, dynamic_cast<ICollider*>(&comp));
}

void PtdCollisionController::ProcessInteraction(PtdObject& obj) {
    // A release settles where the object is now: what an older release was waiting for is stale.
    CloseTasksOf(obj);
    DropClosedTasks();

    std::vector<ICollider*> targets;
    for (IComponent* comp : obj.ComponentSystem().Components()) {
        auto* collider = dynamic_cast<ICollider*>(comp);
        // Activity is checked here only for the released object's own colliders; the candidates
        // below are taken whether active or not.
        if (collider != nullptr && collider->IsColliderActive()) {
            targets.push_back(collider);
        }
    }
    if (targets.empty()) {
        return;
    }

    // Only horizontal overlap counts: an object that falls afterwards meets what lies below it.
    const Platform::Rect released = RectTransformExtensions::RectAgainstRoot(obj.GetNode());
    std::vector<ICollider*> near;
    std::vector<ICollider*> far;
    for (ICollider* candidate : m_colliders) {
        PtdObject* owner = candidate->Owner();
        // Neither the object itself nor what it carries along (objects stuck in it) can be touched by it.
        if (owner == nullptr || owner->ObjectId() == obj.ObjectId() || owner->HasAncestorObject(&obj)) {
            continue;
        }
        const Platform::Rect other = RectTransformExtensions::RectAgainstRoot(owner->GetNode());
        Platform::Rect aligned = other;
        // With both rectangles at the same height, the intersection depends on x and width alone;
        // the distance below still uses the real height in other.
        aligned.y = released.y;
        if (!RectExt::Intersects(released, aligned)) {
            continue;
        }
        // The limit itself counts as far: offsets of 60 and 80 give a distance of 100, which is
        // not below kNearDistance.
        const float distance = std::hypot(released.x - other.x, released.y - other.y);
        (distance < kNearDistance ? near : far).push_back(candidate);
    }
    // Near ones first, the latest registered first; then the far ones in registration order.
    std::vector<ICollider*> candidates(near.rbegin(), near.rend());
    candidates.insert(candidates.end(), far.begin(), far.end());

    auto task = std::make_unique<CollisionTask>(targets, std::move(candidates));
    task->SetOwner(&obj);
    m_collisionTasks.push_back(std::move(task));
}

void PtdCollisionController::OnProcessedComponent(IComponent& comp) {
    if (comp.Owner() == nullptr) {
        return;
    }
    CloseTasksOf(*comp.Owner());
    // When called from within UpdateController this removes nothing; the closed tasks go at the
    // end of that loop.
    DropClosedTasks();
}

void PtdCollisionController::UpdateController(float /*dt*/) {
    m_updating = true;
    // Tasks opened by the events sent meanwhile wait for the next frame.
    const size_t count = m_collisionTasks.size();
    for (size_t i = 0; i < count; ++i) {
        // The pointer stays valid if the vector grows during the check, because each task has its
        // own allocation and removal is held back.
        CollisionTask* task = m_collisionTasks[i].get();
        if (task->IsClosed()) {
            continue;
        }
        ICollider* hit = task->CheckCollision();
        if (hit == nullptr) {
            continue;
        }
        // One collision per release: the object's other open tasks would fire the same trigger again.
        if (task->Owner() != nullptr) {
            CloseTasksOf(*task->Owner());
        }
        // CloseTasksOf reaches tasks through their owner, so a task without one has to be closed
        // here.
        task->Close();
        m_gameController->OnComponentProcessed(this, *hit);
    }
    m_updating = false;
    // Must follow the reset of m_updating, or the call would return early and leave the closed
    // tasks in the list.
    DropClosedTasks();
}

void PtdCollisionController::OnNodeFreed(const Platform::Node& node) {
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        Platform::Behaviour* b = node.BehaviourAt(i);
        if (auto* collider = dynamic_cast<ICollider*>(b)) {
            std::erase(m_colliders, collider);
            for (auto& task : m_collisionTasks) {
                task->Forget(collider);
            }
        }
        if (auto* obj = dynamic_cast<PtdObject*>(b)) {
            for (auto& task : m_collisionTasks) {
                if (task->Owner() == obj) {
                    task->Close();
                    // A task closed during an update stays in the list for a while, and
                    // CloseTasksOf reads the owner's id, so the pointer to the freed object must
                    // not remain.
                    task->SetOwner(nullptr);
                }
            }
        }
    }
    // The node may also serve as an area of a collider that sits on another node.
    ControllerLists::ForgetArea(m_colliders, node);
    DropClosedTasks();
}

std::vector<const CollisionTask*> PtdCollisionController::OpenTasks() const {
    std::vector<const CollisionTask*> open;
    for (const auto& task : m_collisionTasks) {
        if (!task->IsClosed()) {
            open.push_back(task.get());
        }
    }
    return open;
}

void PtdCollisionController::CloseTasksOf(const PtdObject& obj) {
    for (auto& task : m_collisionTasks) {
        // Objects are matched by id, not by address, as in the candidate filter of
        // ProcessInteraction.
        if (task->Owner() != nullptr && task->Owner()->ObjectId() == obj.ObjectId()) {
            task->Close();
        }
    }
}

void PtdCollisionController::DropClosedTasks() {
    if (m_updating) {
        return;
    }
    std::erase_if(m_collisionTasks, [](const auto& task) { return task->IsClosed(); });
}

}  // namespace Vantry::Pretend
