/*
 * Brings destroyed objects back in steps spread over updates: the first resets all components of
 * the owner, the following ones call Respawn until it returns false. RetainComponent sorts
 * components into the lists this works on, and OnNodeFreed takes out those of a freed node. The
 * list of swallowed objects is kept through SetSwallowing.
 */
#include "pretend/logic/PtdDestructionController.h"

#include <algorithm>

#include "platform/Node.h"
#include "pretend/ControllerLists.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/logic/IRespawnable.h"
#include "pretend/logic/PtdPoolable.h"

namespace Vantry::Pretend {

void PtdDestructionController::RetainComponent(IComponent& comp) {
    ControllerLists::AddOnce(m_destroyables, dynamic_cast<IRespawnable*>(&comp));
    ControllerLists::AddOnce(m_pools, dynamic_cast<PtdPoolable*>(&comp));
}

bool PtdDestructionController::IsPooled(const PtdObject& obj) const {
    return std::any_of(m_pools.begin(), m_pools.end(),
                       [&](const PtdPoolable* pool) { return pool->HasItem(&obj); });
}

void PtdDestructionController::UpdateController(float dt) {
    // Walked by index, which still works if a reset or the processed call makes the list grow.
    for (size_t i = 0; i < m_destroyables.size(); ++i) {
        IRespawnable* respawnable = m_destroyables[i];
        PtdObject* owner = respawnable->Owner();
        // An object in action has to finish first, and a pooled one is left to
        // PtdPoolable::UpdateComponent.
        if (owner == nullptr || !owner->IsDestroyed() || owner->IsInAction() || IsPooled(*owner)) {
            continue;
        }
        if (!respawnable->HasRespawned()) {
            respawnable->SetHasRespawned(true);
            // A copy: a reset may change what its object holds.
            const std::vector<IComponent*> components = owner->ComponentSystem().Components();
            for (IComponent* comp : components) {
                comp->Reinit();
            }
        } else if (!respawnable->Respawn(dt)) {
            // Cleared so that the next destruction begins with a reset again.
            respawnable->SetHasRespawned(false);
            owner->SetDestroyed(false);
            m_gameController->OnComponentProcessed(this, *respawnable);
        }
    }
}

bool PtdDestructionController::IsSwallowing(const PtdObject* obj) const {
    return std::find(m_swallowing.begin(), m_swallowing.end(), obj) != m_swallowing.end();
}

void PtdDestructionController::SetSwallowing(PtdObject& obj, bool swallowing) {
    // Erased first in both cases, so that an object set twice is listed once.
    std::erase(m_swallowing, &obj);
    if (swallowing) {
        m_swallowing.push_back(&obj);
    }
}

void PtdDestructionController::OnNodeFreed(const Platform::Node& node) {
    ControllerLists::EraseBehavioursOf(node, m_destroyables, m_pools, m_swallowing);
}

}  // namespace Vantry::Pretend
