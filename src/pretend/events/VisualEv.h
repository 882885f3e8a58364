#pragma once

#include <vector>

#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/TweenSenderEv.h"
#include "pretend/events/TweenableData.h"

namespace Vantry::Pretend {

// Tweens to play or stop, and the event sent when they are done.
class VisualEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_data", m_data);
        v.Field("m_onDoneTweenEv", m_onDoneTweenEv);
    }

    std::vector<TweenableData> m_data;
    TweenSenderEv m_onDoneTweenEv;
};

}  // namespace Vantry::Pretend
