#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// An animation pattern of an arrayable; `m_duration` in seconds.
class ArrayableAnimEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_duration", m_duration);
    }

    float m_duration = 0.0f;
};

}  // namespace Vantry::Pretend
