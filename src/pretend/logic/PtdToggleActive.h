#pragma once

#include <vector>

#include "platform/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Pretend {

// Shows its object when hidden and hides it when shown, on each match.
class PtdToggleActive : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdToggleActive)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_toggleEvs", m_toggleEvs);
    }

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<BaseReceiverEv> m_toggleEvs;
};

}  // namespace Vantry::Pretend
