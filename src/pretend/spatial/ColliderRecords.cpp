/*
 * Builds collision areas sized after a reference node, and tests a contact's two area ids against
 * a trigger's pair.
 */
#include "pretend/spatial/ColliderRecords.h"

#include <memory>

#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/StringExt.h"
#include "pretend/events/SpatialEvents.h"

namespace Vantry::Pretend {

using Platform::Vector2;

std::optional<ColliderData> RuntimeColliderData::Generate() const {
    if (m_reference == nullptr || m_parent == nullptr) {
        Platform::Log::Info("runtime area " + m_id + " needs a reference and a parent node: it is not made");
        return std::nullopt;
    }
    const Vector2 refSize = m_reference->Rect().Size();
    const Vector2 newSize(refSize.x * m_sizeMultiplier.x, refSize.y * m_sizeMultiplier.y);
    // The parent takes ownership of the new node; the returned ColliderData merely points at it.
    Platform::Node* area = m_parent->AddChild(std::make_unique<Platform::Node>(m_id));
    area->Rect().SetSize(newSize);
    area->Rect().SetAnchoredPosition(GetAnchoredPos(m_anchor, refSize, newSize));
    return ColliderData(m_id, area);
}

Vector2 RuntimeColliderData::GetAnchoredPos(AnchorType type, Vector2 refSize, Vector2 newSize) {
    switch (type) {
        case AnchorType::Top:
            // With a reference 200 high and an area 50 high this gives 100 - 25 = 75, which puts
            // the area's top edge at 100, level with the reference's; Bottom mirrors it at -75.
            return {0.0f, refSize.y / 2.0f - newSize.y / 2.0f};
        case AnchorType::Bottom:
            return {0.0f, newSize.y / 2.0f - refSize.y / 2.0f};
        case AnchorType::Center:
            break;
    }
    return {0.0f, 0.0f};
}

// Both sides must match, each by its own comparison, and the pair is ordered: swapped ids are not
// tried.
bool CollisionData::Matches(const OnCollideData& collideData) const {
    return StringExt::Matches(collideData.m_colliderData.m_id, m_colliderId, m_comparisonCollider) &&
           StringExt::Matches(collideData.m_otherColliderData.m_id, m_otherColliderId, m_comparisonOther);
}

}  // namespace Vantry::Pretend
