#pragma once

#include <vector>

#include "pretend/PtdTrackerBase.h"
#include "pretend/events/RecordEvents.h"

namespace Vantry::Pretend {

// Fires an entry's event when its count has reached the threshold: every time when repeatable, otherwise
// once for the life of the save file (remembered in "processed_rec").
class PtdTrackNumber : public PtdTrackerBase {
public:
    VANTRY_BEHAVIOUR(PtdTrackNumber)

    void Fields(Platform::FieldVisitor& v) override {
        PtdTrackerBase::Fields(v);
        v.Field("m_trackEvs", m_trackEvs);
    }
    void Track() override;

    std::vector<TrackNumberEv> m_trackEvs;
};

}  // namespace Vantry::Pretend
