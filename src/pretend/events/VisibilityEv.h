#pragma once

#include "platform/Node.h"
#include "pretend/events/ActivatorEv.h"

namespace Vantry::Pretend {

// Shows or hides `m_otherObject` (the owner's node when none) by `m_flag`.
class VisibilityEv : public ActivatorEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        ActivatorEv::Fields(v);
        v.Field("m_otherObject", m_otherObject);
    }

    Platform::Node* m_otherObject = nullptr;
};

}  // namespace Vantry::Pretend
