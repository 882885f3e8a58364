/*
 * A receiver pattern with two sizing numbers, both 0 until set.
 */
#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// How a clone is sized.
class CloneableEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        // Fields is not virtual, so without this call the scope and ids would be left out.
        BaseReceiverEv::Fields(v);
        v.Field("m_nativeSizeRatio", m_nativeSizeRatio);
        v.Field("m_maxSize", m_maxSize);
    }

    float m_nativeSizeRatio = 0.0f;
    float m_maxSize = 0.0f;
};

}  // namespace Vantry::Pretend
