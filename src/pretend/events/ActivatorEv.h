#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// A match sets the holding component active or inactive by `m_flag`.
class ActivatorEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_flag", m_flag);
    }

    bool m_flag = false;
};

}  // namespace Vantry::Pretend
