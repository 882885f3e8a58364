#pragma once

// Event records of one-time records and trackers.

#include <string>
#include <vector>

#include "platform/Fields.h"
#include "pretend/events/BaseReceiverEv.h"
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

// A numeric record a tracker compares with `m_threshold`.
class TrackNumberEv : public TrackerEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        TrackerEv::Fields(v);
        v.Field("m_threshold", m_threshold);
        v.Field("m_isRepeatable", m_isRepeatable);
        v.Field("m_onDoneEv", m_onDoneEv);
    }

    int m_threshold = 0;
    bool m_isRepeatable = false;
    BaseSenderEv m_onDoneEv;
};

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
