/*
 * Keeps an object's list of collision areas, turns an accepted contact into an event and resolves
 * a saved area id to a live area. InitComponent appends the generated areas to those read from the
 * fields, so ProvideData finds a runtime area only after it has run. An area whose node is
 * forgotten stays in the list with a null node, and the lookup passes over it.
 */
#include "pretend/spatial/PtdCollider.h"

#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"
#include "pretend/SaveObjectData.h"
#include "pretend/StringExt.h"
#include "pretend/events/SpatialEvents.h"

namespace Vantry::Pretend {

void PtdCollider::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (!m_hasRuntimeCollider || m_generated) {
        return;
    }
    // Set before generating, so a repeated InitComponent returns above instead of appending the
    // same areas twice.
    m_generated = true;
    for (const RuntimeColliderData& runtime : m_runtimeColliders) {
        if (std::optional<ColliderData> area = runtime.Generate()) {
            m_colliders.push_back(std::move(*area));
        }
    }
}

bool PtdCollider::ShouldCollide(const OnCollideData& collideData) {
    const CollisionData* trigger = nullptr;
    for (const CollisionData& t : m_collisionTriggers) {
        if (t.Matches(collideData)) {
            trigger = &t;
            break;
        }
    }
    if (trigger == nullptr) {
        return false;
    }
    const CollisionSenderEv ev(trigger->m_senderEv, collideData);
    // This collider may stand on either side of the contact, so the other one is picked by
    // comparison with this.
    ICollider* otherSide =
        collideData.m_collider == this ? collideData.m_otherCollider : collideData.m_collider;
    PtdObject* other = otherSide != nullptr ? otherSide->Owner() : nullptr;
    // The touched object hears it as its own, whatever the sender id says, and then once more with the
    // scene.
    if (other != nullptr && ev.IsSendable()) {
        other->OnReceiveEvent(ev, EventScope::Internal);
    }
    // Runs even without another owner; true means that a trigger matched, not that anyone received
    // the event.
    BroadcastEvent(ev);
    return true;
}

std::optional<ParentAreaData> PtdCollider::ProvideData(const SaveObjectData& data) {
    std::string parentId;
    std::string areaId;
    if (Owner() == nullptr || !data.TryGetString(SaveKeys::Parent, parentId) ||
        !data.TryGetString(SaveKeys::ColliderArea, areaId)) {
        return std::nullopt;
    }
    // Object ids are exact everywhere; area ids are names in scene data, like event ids.
    if (parentId != Owner()->ObjectId()) {
        return std::nullopt;
    }
    for (const ColliderData& area : m_colliders) {
        if (area.m_area != nullptr && StringExt::IsEqual(area.m_id, areaId)) {
            return ParentAreaData(area.m_area);
        }
    }
    return std::nullopt;
}

void PtdCollider::ForgetArea(const Platform::Node& node) {
    for (ColliderData& area : m_colliders) {
        // No early exit, as several entries may share one node.
        if (area.m_area == &node) {
            area.m_area = nullptr;
        }
    }
}

}  // namespace Vantry::Pretend
