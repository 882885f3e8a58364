#pragma once

#include "pretend/PtdRecorderBase.h"

namespace Vantry::Pretend {

// Counts: each record goes up by one (starting at 1), saturating at the largest 32-bit count.
class PtdRecordNumber : public PtdRecorderBase {
public:
    VANTRY_BEHAVIOUR(PtdRecordNumber)

    void Record(const std::string& recordId, SaveObjectData& saveObjectData, const BaseSenderEv& ev) override;
};

}  // namespace Vantry::Pretend
