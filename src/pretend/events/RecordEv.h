#pragma once

#include <string>
#include <vector>

#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

// Record ids a recorder writes (to the temporary store when `m_isTemporary`) and the event sent after.
class RecordEv : public BaseReceiverEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        BaseReceiverEv::Fields(v);
        v.Field("m_recordIds", m_recordIds);
        v.Field("m_isTemporary", m_isTemporary);
        v.Field("m_onRecordedEv", m_onRecordedEv);
    }

    std::vector<std::string> m_recordIds;
    bool m_isTemporary = false;
    BaseSenderEv m_onRecordedEv;
};

}  // namespace Vantry::Pretend
