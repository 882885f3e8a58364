#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// Limits a particle controller to an inclusive range of sprite indices.
class LimitSpriteSelectionEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_limitStart", m_limitStart);
        v.Field("m_limitEnd", m_limitEnd);
    }

    int m_limitStart = 0;
    int m_limitEnd = 0;
};

}  // namespace Vantry::Pretend
