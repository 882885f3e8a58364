/*
 * Turns each recording into a count by reading the old value, adding one and writing it back under
 * the same id.
 */
#include "pretend/PtdRecordNumber.h"

#include <limits>

#include "pretend/SaveObjectData.h"

namespace Vantry::Pretend {

void PtdRecordNumber::Record(const std::string& recordId, SaveObjectData& saveObjectData,
                             const BaseSenderEv& /*ev*/) {
    int count = 0;
    // Stays 1 when the id is missing or its value is not an integer.
    int next = 1;
    if (saveObjectData.TryGetInt(recordId, count)) {
        next = count < std::numeric_limits<int>::max() ? count + 1 : count;
    }
    saveObjectData.InsertPair(KVData(recordId, next));
}

}  // namespace Vantry::Pretend
