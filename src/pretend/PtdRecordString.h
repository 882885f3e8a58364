#pragma once

#include "pretend/PtdRecorderBase.h"

namespace Vantry::Pretend {

// Keeps the id of the event that triggered it.
class PtdRecordString : public PtdRecorderBase {
public:
    VANTRY_BEHAVIOUR(PtdRecordString)

    void Record(const std::string& recordId, SaveObjectData& saveObjectData, const BaseSenderEv& ev) override;
};

}  // namespace Vantry::Pretend
