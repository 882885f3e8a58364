/*
 * Describes the reaction to a matched event: where to stick, how long it takes and which event
 * follows.
 */
#pragma once

#include "platform/Vector2.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/StickableSenderEv.h"

namespace Vantry::Pretend {

// Where and how fast a stickable sticks; `m_duration` in seconds.
class StickableEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        // This method hides or replaces the base one, so without this call the inherited fields
        // would not be visited.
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

}  // namespace Vantry::Pretend
