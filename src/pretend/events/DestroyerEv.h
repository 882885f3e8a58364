#pragma once

#include <string>

#include "platform/Vector2.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

// How a destroyer removes its object and what it announces after.
class DestroyerEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_anchorFromCenter", m_anchorFromCenter);
        v.Field("m_destroyTweenId", m_destroyTweenId);
        v.Field("m_onDestroyedEv", m_onDestroyedEv);
    }

    Platform::Vector2 m_anchorFromCenter;
    std::string m_destroyTweenId;
    BaseSenderEv m_onDestroyedEv;
};

}  // namespace Vantry::Pretend
