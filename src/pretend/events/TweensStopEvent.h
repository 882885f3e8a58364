#pragma once

#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/OnStoppedSenderEv.h"

namespace Vantry::Pretend {

// Stops and resets the tweens controller; `m_onStoppedEv` is sent when done.
class TweensStopEvent : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_onStoppedEv", m_onStoppedEv);
    }

    OnStoppedSenderEv m_onStoppedEv;
};

}  // namespace Vantry::Pretend
