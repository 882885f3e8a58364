/*
 * Stores the id of the triggering event as the record's value, so a later event replaces an
 * earlier one under the same record id.
 */
#include "pretend/PtdRecordString.h"

#include "pretend/SaveObjectData.h"

namespace Vantry::Pretend {

void PtdRecordString::Record(const std::string& recordId, SaveObjectData& saveObjectData,
                             const BaseSenderEv& ev) {
    saveObjectData.InsertPair(KVData(recordId, ev.m_eventId));
}

}  // namespace Vantry::Pretend
