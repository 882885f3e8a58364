#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// Gives a counter a new maximum.
class CounterMaxEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_max", m_max);
    }

    int m_max = 0;
};

}  // namespace Vantry::Pretend
