/*
 * Runs the falls of released objects. ProcessInteraction arms the gravity component and lists it,
 * and UpdateController calls Step for each listed component that should fall: first falling with a
 * test against the grounds, then the landing phase until HasGrounded reports the end. The
 * in-action mark is set at release and cleared at the end of the landing, unless the object is
 * held again. The lists hold raw pointers, which OnNodeFreed clears out.
 */
#include "pretend/spatial/PtdGroundController.h"

#include <algorithm>

#include "platform/Node.h"
#include "pretend/ControllerLists.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/spatial/IGravityable.h"
#include "pretend/spatial/IGroundable.h"

namespace Vantry::Pretend {

namespace {
IGravityable* GravityOf(const PtdObject& obj) {
    return obj.ComponentSystem().GetComponent<IGravityable>();
}
}  // namespace

PtdGroundController::PtdGroundController(IGameController& gameController) : m_controller(&gameController) {}

PtdGroundController::~PtdGroundController() = default;

void PtdGroundController::OnStartGame() {}
void PtdGroundController::OnExitGame() {}

void PtdGroundController::BeginInteraction(PtdObject& obj) {
    ControllerLists::AddOnce(m_held, &obj);
}

void PtdGroundController::ProcessInteraction(PtdObject& obj) {
    std::erase(m_held, &obj);
    IGravityable* gravityable = GravityOf(obj);
    if (gravityable == nullptr) {
        return;
    }
    // This also resets a fall still under way, so a second release starts again at the initial
    // speed.
    gravityable->SetShouldFall(true);
    obj.SetInAction(true);
    ControllerLists::AddOnce(m_gravityables, gravityable);
}

void PtdGroundController::RetainComponent(IComponent& comp) {
    ControllerLists::AddOnce(m_groundables, dynamic_cast<IGroundable*>(&comp));
    ControllerLists::AddOnce(m_allGravityables, dynamic_cast<IGravityable*>(&comp));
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
        // A component that finished its landing in Step stays listed, so the flag decides whether
        // it moves; AddOnce keeps a later release from listing it twice.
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
            // Done before the report, so whoever receives it finds the fall ended and its saved
            // mark removed.
            gravityable.SetShouldFall(false);
            if (!IsHeld(owner)) {
                owner->SetInAction(false);
            }
            m_controller->OnComponentProcessed(this, gravityable);
        }
        return;
    }
    // The move comes before the ground tests, because FallBound covers the distance of the step
    // just made.
    gravityable.OnFalling(dt);
    for (IGroundable* ground : m_groundables) {
        const PtdObject* groundOwner = ground->Owner();
        // Its own ground moves with it, and a swallowed or hidden object is no surface.
        if (groundOwner == owner ||
            (groundOwner != nullptr &&
             (groundOwner->IsDestroyed() || !groundOwner->GetNode().IsActiveInHierarchy()))) {
            continue;
        }
        if (ground->IsGrounded(gravityable)) {
            // Settling comes first, since SetBeganLanded judges push-up and bounce from the height
            // it finds. The first ground in list order that matches wins, even if another one lies
            // higher.
            gravityable.SettleOn(ground->GroundRect());
            gravityable.SetBeganLanded(true);
            return;
        }
    }
    // Below every ground the bottom of the screen holds it.
    if (gravityable.IsAtScreenBottom()) {
        // No SettleOn here: SetBeganLanded itself pushes an object at the bottom edge back up.
        gravityable.SetBeganLanded(true);
    }
}

bool PtdGroundController::IsHeld(const PtdObject* obj) const {
    return std::find(m_held.begin(), m_held.end(), obj) != m_held.end();
}

void PtdGroundController::OnNodeFreed(const Platform::Node& node) {
    ControllerLists::EraseBehavioursOf(node, m_groundables, m_gravityables, m_allGravityables, m_held);
    ControllerLists::ForgetArea(m_groundables, node);
    ControllerLists::ForgetArea(m_allGravityables, node);
}

}  // namespace Vantry::Pretend
