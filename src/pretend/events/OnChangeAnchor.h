#pragma once

#include "platform/Vector2.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

// Moves the lobby to a new anchor and announces it.
class OnChangeAnchor : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_newAnchor", m_newAnchor);
        v.Field("m_onAnchorChanged", m_onAnchorChanged);
    }

    Platform::Vector2 m_newAnchor;
    BaseSenderEv m_onAnchorChanged;
};

}  // namespace Vantry::Pretend
