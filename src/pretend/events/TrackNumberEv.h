/*
 * Adds a number limit, a repeat flag and a second event to the record lookup it inherits.
 */
#pragma once

#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/TrackerEv.h"

namespace Vantry::Pretend {

// A numeric record a tracker compares with `m_threshold`.
class TrackNumberEv : public TrackerEv {
public:
    void Fields(Platform::FieldVisitor& v) {
        // Visits the record id, store flag and not-found event before the fields added here.
        TrackerEv::Fields(v);
        v.Field("m_threshold", m_threshold);
        v.Field("m_isRepeatable", m_isRepeatable);
        v.Field("m_onDoneEv", m_onDoneEv);
    }

    int m_threshold = 0;
    bool m_isRepeatable = false;
    BaseSenderEv m_onDoneEv;
};

}  // namespace Vantry::Pretend
