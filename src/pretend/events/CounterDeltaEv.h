#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// Sets a counter to 0 first when `m_resetFirst`, then adds `m_delta`.
class CounterDeltaEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_resetFirst", m_resetFirst);
        v.Field("m_delta", m_delta);
    }

    bool m_resetFirst = false;
    int m_delta = 0;
};

}  // namespace Vantry::Pretend
