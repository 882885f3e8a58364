#pragma once

#include <string>

#include "platform/Fields.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Pretend {

// A record a tracker looks for, and the event sent when it is not there.
class TrackerEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_recordId", m_recordId);
        v.Field("m_isTemporary", m_isTemporary);
        v.Field("m_onNotFoundEv", m_onNotFoundEv);
    }

    std::string m_recordId;
    bool m_isTemporary = false;
    BaseSenderEv m_onNotFoundEv;
};

}  // namespace Vantry::Pretend
