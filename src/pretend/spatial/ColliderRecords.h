#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/EnumCount.h"
#include "platform/Fields.h"
#include "platform/Vector2.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/ComparisonType.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class OnCollideData;

// One named collision area of a collider.
class ColliderData {
public:
    ColliderData() = default;
    ColliderData(std::string id, Platform::Node* area) : m_id(std::move(id)), m_area(area) {}

    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_id", m_id);
        v.Field("m_area", m_area);
    }

    std::string m_id;
    Platform::Node* m_area = nullptr;
};

// Vertical placement of a made area against its reference.
enum class AnchorType : std::int32_t { Center = 0, Top = 1, Bottom = 2 };

// An area made when the scene starts, sized after a reference rectangle.
class RuntimeColliderData {
public:
    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_reference", m_reference);
        v.Field("m_parent", m_parent);
        v.Field("m_id", m_id);
        v.Field("m_sizeMultiplier", m_sizeMultiplier);
        v.Field("m_anchor", m_anchor);
    }

    // Makes the area node below `m_parent`. None, with a log line, when the reference or the parent is
    // missing.
    std::optional<ColliderData> Generate() const;
    // Where the area sits in its parent: centred, or flush with the reference's top or bottom edge.
    static Platform::Vector2 GetAnchoredPos(AnchorType type, Platform::Vector2 refSize,
                                            Platform::Vector2 newSize);

    Platform::Node* m_reference = nullptr;
    Platform::Node* m_parent = nullptr;
    std::string m_id;
    Platform::Vector2 m_sizeMultiplier{1.0f, 1.0f};
    AnchorType m_anchor = AnchorType::Center;
};

// A trigger: which pair of area ids turns a contact into which event.
class CollisionData {
public:
    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_colliderId", m_colliderId);
        v.Field("m_comparisonCollider", m_comparisonCollider);
        v.Field("m_otherColliderId", m_otherColliderId);
        v.Field("m_comparisonOther", m_comparisonOther);
        v.Field("m_senderEv", m_senderEv);
    }

    // The released object's area id against `m_colliderId`, the touched area id against `m_otherColliderId`.
    bool Matches(const OnCollideData& collideData) const;

    std::string m_colliderId;
    ComparisonType m_comparisonCollider = ComparisonType::Match;
    std::string m_otherColliderId;
    ComparisonType m_comparisonOther = ComparisonType::Match;
    BaseSenderEv m_senderEv;
};

}  // namespace Vantry::Pretend

template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::Pretend::AnchorType> = 3;
