#pragma once

// Event records of collisions, sticking and attaching.

#include "platform/Vector2.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/spatial/ColliderRecords.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class ICollider;
class PtdObject;

// One contact: the released object's collider and its area that touched, the touched collider and its area.
class OnCollideData {
public:
    OnCollideData() = default;
    OnCollideData(ICollider* collider, ColliderData colliderData, ICollider* otherCollider,
                  ColliderData otherColliderData)
        : m_collider(collider),
          m_colliderData(std::move(colliderData)),
          m_otherCollider(otherCollider),
          m_otherColliderData(std::move(otherColliderData)) {}

    // Both objects belong to one parent object: they already sit together, so the contact means nothing.
    bool IsSticking() const;

    ICollider* m_collider = nullptr;
    ColliderData m_colliderData;
    ICollider* m_otherCollider = nullptr;
    ColliderData m_otherColliderData;
};

// Sent by a collider whose trigger accepted a contact; receivers read who touched whom in `m_data`.
class CollisionSenderEv : public BaseSenderEv {
public:
    CollisionSenderEv() = default;
    // Copies the two ids of a configured event.
    CollisionSenderEv(const BaseSenderEv& other, OnCollideData data)
        : BaseSenderEv(other), m_data(std::move(data)) {}

    // The contact is made at run time; scene data gives only the ids.
    void Fields(Platform::FieldVisitor& v) { BaseSenderEv::Fields(v); }

    OnCollideData m_data;
};

// Sent by a stickable once its object is stuck.
class StickableSenderEv : public BaseSenderEv {
public:
    StickableSenderEv() = default;
    // Copies the two ids of a configured event; the fields of this type keep their defaults.
    explicit StickableSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}

    void Fields(Platform::FieldVisitor& v) { BaseSenderEv::Fields(v); }
};

// Where and how fast a stickable sticks; `m_duration` in seconds.
class StickableEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_centerToParent", m_centerToParent);
        v.Field("m_offset", m_offset);
        v.Field("m_duration", m_duration);
        v.Field("m_onStickedEv", m_onStickedEv);
    }

    bool m_centerToParent = false;
    Platform::Vector2 m_offset;
    float m_duration = 0.0f;
    StickableSenderEv m_onStickedEv;
};

// Attaches the holding object to `m_parent`, below the layout node `m_parentArea`, and announces it.
class AttachEv : public BaseReceiverEv {
public:
    // Out of line: reading an object reference needs the whole object type.
    void Fields(Platform::FieldVisitor& v);

    PtdObject* m_parent = nullptr;
    Platform::Node* m_parentArea = nullptr;
    BaseSenderEv m_onAttachedEv;
};

}  // namespace Vantry::Pretend
