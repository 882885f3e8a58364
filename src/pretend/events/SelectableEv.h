#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// A pattern of a `SelectArrayEv`: the step a match applies to the selection.
class SelectableEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_delta", m_delta);
    }

    int m_delta = 0;
};

}  // namespace Vantry::Pretend
