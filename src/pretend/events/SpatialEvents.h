#pragma once

// Event records of sticking and attaching.

#include "platform/Vector2.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

class PtdObject;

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
