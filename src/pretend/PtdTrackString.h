#pragma once

#include <vector>

#include "pretend/PtdTrackerBase.h"
#include "pretend/events/RecordEvents.h"

namespace Vantry::Pretend {

// Sends the stored value of each record as an event id, or the entry's not-found event.
class PtdTrackString : public PtdTrackerBase {
public:
    VANTRY_BEHAVIOUR(PtdTrackString)

    void Fields(Platform::FieldVisitor& v) override {
        PtdTrackerBase::Fields(v);
        v.Field("m_trackEvs", m_trackEvs);
        v.Field("m_trackTriggerEv", m_trackTriggerEv);
    }
    // An event matching both a should-track and a trigger pattern tracks twice.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void Track() override;

    std::vector<TrackerEv> m_trackEvs;
    std::vector<BaseReceiverEv> m_trackTriggerEv;
};

}  // namespace Vantry::Pretend
