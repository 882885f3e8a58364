#include "pretend/spatial/PtdGroundController.h"

#include <algorithm>

#include "platform/Node.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/spatial/IGravityable.h"
#include "pretend/spatial/IGroundable.h"

namespace Vantry::Pretend {

namespace {
IGravityable* GravityOf(const PtdObject& obj) {
    return obj.ComponentSystem().GetComponent<IGravityable>();
}

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}
}  // namespace

PtdGroundController::PtdGroundController(IGameController& gameController) : m_controller(&gameController) {}

PtdGroundController::~PtdGroundController() = default;

void PtdGroundController::OnStartGame() {}
void PtdGroundController::OnExitGame() {}

void PtdGroundController::BeginInteraction(PtdObject& obj) {
    AddOnce(m_held, &obj);
}

void PtdGroundController::ProcessInteraction(PtdObject& obj) {
    std::erase(m_held, &obj);
    IGravityable* gravityable = GravityOf(obj);
    if (gravityable == nullptr) {
        return;
    }
    gravityable->SetShouldFall(true);
    obj.SetInAction(true);
    AddOnce(m_gravityables, gravityable);
}

void PtdGroundController::RetainComponent(IComponent& comp) {
    if (auto* groundable = dynamic_cast<IGroundable*>(&comp)) {
        AddOnce(m_groundables, groundable);
    }
    if (auto* gravityable = dynamic_cast<IGravityable*>(&comp)) {
        AddOnce(m_allGravityables, gravityable);
    }
}

void PtdGroundController::OnProcessedComponent(IComponent& comp) {
    if (comp.Owner() == nullptr) {
        return;
    }
    if (IGravityable* gravityable = GravityOf(*comp.Owner())) {
        gravityable->SetShouldFall(false);
        std::erase(m_gravityables, gravityable);
    }
}

void PtdGroundController::UpdateController(float dt) {
    // By index: a landing report can reach back into this list.
    for (size_t i = 0; i < m_gravityables.size(); ++i) {
        IGravityable* gravityable = m_gravityables[i];
        if (gravityable->ShouldFall()) {
            Step(*gravityable, dt);
        }
    }
}

void PtdGroundController::Step(IGravityable& gravityable, float dt) {
    PtdObject* owner = gravityable.Owner();
    if (owner == nullptr) {
        return;
    }
    if (gravityable.BeganLanded()) {
        if (gravityable.HasGrounded(dt)) {
            gravityable.SetShouldFall(false);
            if (!IsHeld(owner)) {
                owner->SetInAction(false);
            }
            m_controller->OnComponentProcessed(this, gravityable);
        }
        return;
    }
    gravityable.OnFalling(dt);
    for (IGroundable* ground : m_groundables) {
        const PtdObject* groundOwner = ground->Owner();
        // Its own ground moves with it, and a swallowed object is no surface.
        if (groundOwner == owner || (groundOwner != nullptr && groundOwner->IsDestroyed())) {
            continue;
        }
        if (ground->IsGrounded(gravityable)) {
            gravityable.SettleOn(ground->GroundRect());
            gravityable.SetBeganLanded(true);
            return;
        }
    }
    // Below every ground the bottom of the screen holds it.
    if (gravityable.IsAtScreenBottom()) {
        gravityable.SetBeganLanded(true);
    }
}

bool PtdGroundController::IsHeld(const PtdObject* obj) const {
    return std::find(m_held.begin(), m_held.end(), obj) != m_held.end();
}

void PtdGroundController::OnNodeFreed(const Platform::Node& node) {
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        Platform::Behaviour* b = node.BehaviourAt(i);
        std::erase(m_groundables, dynamic_cast<IGroundable*>(b));
        std::erase(m_gravityables, dynamic_cast<IGravityable*>(b));
        std::erase(m_allGravityables, dynamic_cast<IGravityable*>(b));
        std::erase(m_held, dynamic_cast<PtdObject*>(b));
    }
    for (IGroundable* ground : m_groundables) {
        ground->ForgetArea(node);
    }
    for (IGravityable* gravityable : m_allGravityables) {
        gravityable->ForgetArea(node);
    }
}

}  // namespace Vantry::Pretend
