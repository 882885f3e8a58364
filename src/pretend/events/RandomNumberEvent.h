#pragma once

#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/RandomNumberSenderEv.h"

namespace Vantry::Pretend {

// Draws a random number and sends it appended to the template's event id.
class RandomNumberEvent : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_onRandomNumberEv", m_onRandomNumberEv);
    }

    RandomNumberSenderEv m_onRandomNumberEv;
};

}  // namespace Vantry::Pretend
